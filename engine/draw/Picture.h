#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// An SVG picture by its resource path, cheap to copy. One that is missing or malformed is logged once and is empty;
/// an empty picture draws nothing.
class Picture {
 public:
  struct Data {
    std::string path;
    std::string svg;
    Vec2 size{0};
  };

  Picture() = default;
  Picture(std::string_view path);
  Picture(const char* path) : Picture(std::string_view(path)) {}
  Picture(const std::string& path) : Picture(std::string_view(path)) {}

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Picture&) const = default;
  /// In the picture's own pixels.
  Vec2 Size() const { return data_ ? data_->size : Vec2(0); }
  std::string_view Path() const { return data_ ? data_->path : std::string_view(); }
  /// The same for one path throughout a run.
  const std::shared_ptr<const Data>& Source() const { return data_; }

 private:
  std::shared_ptr<const Data> data_;
};

/// A folder of pictures that are asked for by name.
class SpriteAtlas {
 public:
  /// Logs and gives nothing when there is no such folder.
  static std::optional<SpriteAtlas> Load(std::string_view path);
  Picture GetSprite(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  explicit SpriteAtlas(std::string_view path) : path_(path) {}
  std::string path_;
};

}  // namespace engine
