/*
 * Turns "#rrggbb" into a colour.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view html) {
  if (html.size() != 7 || html.front() != '#') return std::nullopt;
  std::uint32_t rgb = 0;
  const char* end = html.data() + html.size();
  // Parsing must reach the end: "#12x456" stops at the x and gives nothing.
  if (std::from_chars(html.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
  return Hex(rgb);
}

}  // namespace engine
