#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/draw/Bitmap.h"

namespace engine {

/// A picture or a text as pixels. The bitmap is empty if there is nothing to see.
struct Raster {
  Bitmap bitmap;
  /// What the bitmap of a text covers.
  Rect area;
};

/// The rasters drawn lately, by a hash of what they show and by the scale they were made for. It keeps within its
/// budget by dropping those unused for longest, but never one of the frame being drawn.
class BitmapCache {
 public:
  void BeginFrame(std::size_t budgetBytes);
  const Raster* Find(std::uint64_t subject, float scale);
  /// The best there is for `scale`, or null.
  const Raster* FindNearest(std::uint64_t subject, float scale);
  /// Call it before making a big raster, so that the old ones and the new are never held together.
  void MakeRoom(std::size_t bytes);
  const Raster& Add(std::uint64_t subject, float scale, Raster raster);

 private:
  struct Entry {
    Raster raster;
    float scale;
    std::int64_t lastUsed;
  };
  static std::size_t CostOf(const Raster& raster);

  std::unordered_multimap<std::uint64_t, Entry> entries_;
  std::size_t bytes_ = 0;
  std::size_t budget_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace engine
