/*
 * Stores rasters by subject and scale, and holds the sum of their costs against a budget set for
 * each frame. BeginFrame has to come before a frame's lookups, since it advances the counter that
 * Find and Add stamp on entries and that MakeRoom evicts by. What is handed out stays in place
 * until its entry is evicted, so it is good for the rest of the frame.
 */
#include "engine/draw/BitmapCache.h"

#include <algorithm>

namespace engine {

std::size_t BitmapCache::CostOf(const Raster& raster) {
  // Keeps the number of entries bounded too.
  constexpr std::size_t kOverhead = 8192;
  return raster.bitmap.Bytes() + kOverhead;
}

void BitmapCache::BeginFrame(std::size_t budgetBytes) {
  budget_ = budgetBytes;
  ++frame_;
}

const Raster* BitmapCache::Find(std::uint64_t subject, float scale) {
  for (auto [it, end] = entries_.equal_range(subject); it != end; ++it) {
    if (it->second.scale != scale) continue;
    it->second.lastUsed = frame_;
    return &it->second.raster;
  }
  return nullptr;
}

const Raster* BitmapCache::FindNearest(std::uint64_t subject, float scale) {
  const auto misfit = [&](const auto& entry) {
    // For a wanted scale of 2, an entry at 3 scores 1.5 and one at 1.5 scores 1.78, so the larger
    // wins.
    const float ratio = entry.second.scale / scale;
    // Too large looks better than too small.
    return ratio >= 1 ? ratio : 1 / (ratio * ratio);
  };
  const auto [first, end] = entries_.equal_range(subject);
  const auto best = std::ranges::min_element(first, end, {}, misfit);
  // Going through Find stamps the entry as used in this frame.
  return best == end ? nullptr : Find(subject, best->second.scale);
}

void BitmapCache::MakeRoom(std::size_t bytes) {
  while (bytes_ + bytes > budget_) {
    const auto oldest = std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastUsed; });
    // With nothing left to evict the budget is exceeded rather than a raster in use dropped.
    if (oldest == entries_.end() || oldest->second.lastUsed == frame_) return;
    bytes_ -= CostOf(oldest->second.raster);
    entries_.erase(oldest);
  }
}

const Raster& BitmapCache::Add(std::uint64_t subject, float scale, Raster raster) {
  if (const Raster* known = Find(subject, scale)) return *known;
  MakeRoom(CostOf(raster));
  bytes_ += CostOf(raster);
  return entries_.emplace(subject, Entry{std::move(raster), scale, frame_})->second.raster;
}

}  // namespace engine
