/*
 * Loads SVG files as shared, read-only data: a picture looks its path up in a map kept by the
 * application and reads the file only on the first request, while an atlas just checks that its
 * folder exists.
 */
#include "engine/draw/Picture.h"

#include <cstdlib>
#include <map>

#include "engine/core/Application.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

constexpr float kLargestSide = 16384;

struct LoadedPictures {
  std::map<std::string, std::shared_ptr<const Picture::Data>, std::less<>> byPath;
};

/// 0 if the tag has no such length.
float LengthIn(const std::string& tag, const std::string& attribute) {
  for (auto at = tag.find(attribute + "="); at != std::string::npos; at = tag.find(attribute + "=", at + 1)) {
    const auto value = at + attribute.size() + 2;
    // The name must follow a blank, so stroke-width="2" doesn't count as width. In width="64px"
    // the value starts 7 characters on, past the equals sign and the quote, and strtof stops at
    // the p.
    if (tag[at - 1] > ' ' || value >= tag.size()) continue;
    const float length = std::strtof(&tag[value], nullptr);
    return length > 0 && length <= kLargestSide ? length : 0;
  }
  return 0;
}

std::shared_ptr<const Picture::Data> Load(std::string_view path) {
  auto svg = App().Assets().Read(path, ".svg");
  if (!svg) return nullptr;
  const auto start = svg->find("<svg");
  const std::string tag = start == std::string::npos ? "" : svg->substr(start, svg->find('>', start) - start);
  const Vec2 size(LengthIn(tag, "width"), LengthIn(tag, "height"));
  if (size.x == 0 || size.y == 0) {
    Log::Error("The picture {} is not an SVG with a width and a height", path);
    return nullptr;
  }
  return std::make_shared<Picture::Data>(Picture::Data{std::string(path), std::move(*svg), size});
}

}  // namespace

Picture::Picture(std::string_view path) {
  auto& loaded = App().Shared<LoadedPictures>().byPath;
  const auto found = loaded.find(path);
  // A failed load is kept as null, so it is neither retried nor logged again. Equal paths share
  // one Data, which comparing pictures by pointer relies on.
  data_ = (found != loaded.end() ? found : loaded.emplace(path, Load(path)).first)->second;
}

std::optional<SpriteAtlas> SpriteAtlas::Load(std::string_view path) {
  if (App().Assets().Locate(path, "/")) return SpriteAtlas(path);
  Log::Error("The atlas {} is missing", path);
  return std::nullopt;
}

}  // namespace engine
