/*
 * Turns a line of points into one byte of cover per pixel and a list of boxes around what it
 * touched. Resize must come first, as it sizes the buffers the rest write to. Trace wipes the last
 * line, joins nearly straight runs of points into strokes and has AddStroke paint each and flag
 * its tiles; CollectPatches then turns the flags into boxes and resets them.
 */
#include "engine/draw/LineMask.h"

#include <cmath>

namespace engine {
namespace {

constexpr int kTile = LineMask::kPatchHeight;
constexpr int kReadAhead = 4;
/// Points that stray less than this many pixels from a straight stroke become part of it.
constexpr float kStraightEnough = 0.15f;

int TilesFor(int pixels) { return (pixels + kTile - 1) / kTile; }

}  // namespace

void LineMask::Resize(int width, int height) {
  // An unchanged size leaves the current line and its patches as they are.
  if (width == whole_.right && height == whole_.bottom) return;
  whole_ = {0, 0, width, height};
  tileColumns_ = TilesFor(width);
  // The extra bytes keep a read past the end of the last row inside the buffer.
  cover_.assign(std::size_t{1} * width * height + kReadAhead, 0);
  touchedTiles_.assign(std::size_t{1} * tileColumns_ * TilesFor(height), 0);
  patches_.clear();
  // There can be no more patches than tiles, so tracing never has to grow the list.
  patches_.reserve(touchedTiles_.size());
}

void LineMask::Trace(std::span<const Vec2> points, const Affine& toPixels, float radius) {
  // The old patches hold every covered pixel, so wiping them clears the mask without touching the
  // rest.
  for (const PixelBox& patch : patches_) {
    for (int y = patch.top; y < patch.bottom; ++y) std::fill_n(WritableRow(y) + patch.left, patch.Width(), 0);
  }
  patches_.clear();
  if (points.empty()) return;

  Vec2 from = toPixels * points.front();
  Vec2 to = from;
  Vec2 heading(0);
  for (Vec2 point : points.subspan(1)) {
    const Vec2 next = toPixels * point;
    const Vec2 reach = next - from;
    // The heading has length 1, so this is the distance from its line in pixels: heading (1, 0)
    // and reach (10, 0.2) give 0.2, which starts a new stroke. A zero heading means the stroke is
    // still too short to have a direction, and neither test can end it.
    const bool strays = std::abs(heading.x * reach.y - heading.y * reach.x) > kStraightEnough;
    // A step backwards also ends the stroke, since moving its end back would lose the far tip.
    if (strays || glm::dot(next - to, heading) < 0) {
      AddStroke(from, to, radius);
      from = to;
      heading = Vec2(0);
    }
    to = next;
    if (heading == Vec2(0) && glm::distance(from, to) > kStraightEnough) heading = glm::normalize(to - from);
  }
  // The last stroke is still open here. A single point arrives with both ends equal and becomes a
  // dot.
  AddStroke(from, to, radius);
  CollectPatches();
}

void LineMask::AddStroke(Vec2 from, Vec2 to, float radius) {
  const float outer = radius + 0.5f;
  // A line at most a pixel wide has no solid core, and no squared distance is as low as -1.
  const float solidSquared = radius > 0.5f ? (radius - 0.5f) * (radius - 0.5f) : -1;
  const PixelBox box = PixelBox::Of({glm::min(from, to) - outer, glm::max(from, to) + outer}).Within(whole_);
  const Vec2 along = to - from;
  const float lengthSquared = glm::dot(along, along);
  if (box.IsEmpty() || !std::isfinite(lengthSquared)) return;
  // Makes the dot product below the fraction of the way along the stroke. For a stroke of almost
  // no length it stays 0, which measures from the starting point.
  const Vec2 toFraction = lengthSquared > 1e-6f ? along / lengthSquared : Vec2(0);

  for (int y = box.top; y < box.bottom; ++y) {
    const float dy = y + 0.5f - from.y;
    int left = box.left;
    int right = box.right;
    if (std::abs(along.y) > 1) {
      // Only the part of a long slanting stroke that comes near this row can cover it.
      const float a = from.x + along.x * std::clamp((dy - outer) / along.y, 0.f, 1.f);
      const float b = from.x + along.x * std::clamp((dy + outer) / along.y, 0.f, 1.f);
      left = std::max(left, PixelBox::Edge(std::min(a, b) - outer));
      right = std::min(right, PixelBox::Edge(std::max(a, b) + outer));
    }
    if (right <= left) continue;
    std::uint8_t* tiles = &touchedTiles_[std::size_t{1} * (y / kTile) * tileColumns_];
    // Pixels 10 up to 40 flag tiles 0, 1 and 2.
    for (int tile = left / kTile; tile < TilesFor(right); ++tile) tiles[tile] = 1;

    std::uint8_t* row = WritableRow(y);
    for (int x = left; x < right; ++x) {
      if (row[x] == 255) continue;
      const Vec2 offset(x + 0.5f - from.x, dy);
      const Vec2 away = offset - along * std::clamp(glm::dot(offset, toFraction), 0.f, 1.f);
      const float squared = glm::dot(away, away);
      if (squared <= solidSquared) {
        row[x] = 255;
      } else if (squared < outer * outer) {
        // Cover falls to 0 over the pixel around the radius: at radius 2 and distance 2.2 it is
        // 0.3 * 255, cut to 76. Taking the larger value keeps joints and crossings from adding up.
        row[x] = std::max(row[x], static_cast<std::uint8_t>((outer - std::sqrt(squared)) * 255));
      }
    }
  }
}

// Neighbouring flagged tiles in a row share one patch: tiles 1 to 3 become a box from 16 to 64,
// cut at the mask's edge. Runs don't continue from one row of tiles to the next.
void LineMask::CollectPatches() {
  std::uint8_t* tile = touchedTiles_.data();
  for (int top = 0; top < whole_.bottom; top += kTile) {
    bool inRun = false;
    for (int left = 0; left < whole_.right; left += kTile, ++tile) {
      if (*tile) {
        const PixelBox box = PixelBox{left, top, left + kTile, top + kTile}.Within(whole_);
        if (!inRun) patches_.push_back(box);
        patches_.back().right = box.right;
      }
      inRun = *tile;
      *tile = 0;
    }
  }
}

}  // namespace engine
