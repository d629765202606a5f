#include "engine/draw/Svg.h"

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

Bitmap RasteriseSvg(const Picture& picture, float scale) {
  const Vec2 size = picture.Size();
  const Vec2 pixels = glm::max(glm::ceil(size * scale - 0.01f), 1.f);
  // Asked for a size, the reader keeps the proportions and leaves the last row or column partly empty, which shows as
  // a seam beside a tile. So the size is written into the root element, where the last of two attributes holds.
  constexpr std::string_view kRoot = "<svg";
  std::string svg = picture.Source()->svg;
  const std::size_t root = svg.find(kRoot);
  if (std::size_t end = svg.find('>', root); end != std::string::npos) {
    if (svg[end - 1] == '/') --end;
    svg.insert(end, fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", pixels.x, pixels.y));
    svg.insert(root + kRoot.size(), fmt::format(R"( viewBox="0 0 {} {}")", size.x, size.y));
  }
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  Bitmap bitmap = Bitmap::Adopt(IMG_LoadSVG_RW(stream));
  if (!bitmap) Log::Error("Can't draw the picture {}: {}", picture.Path(), IMG_GetError());
  SDL_RWclose(stream);
  return bitmap;
}

}  // namespace engine
