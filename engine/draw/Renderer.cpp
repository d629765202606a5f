#include "engine/draw/Renderer.h"

#include <bit>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/draw/Svg.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr float kStepsPerDoubling = 2;
/// In steps: a raster may be blown up by some 5 % before the next larger one is made.
constexpr float kStepSlack = 0.15f;
constexpr float kSmallestSide = 8;
constexpr float kLargestSide = 4096;
/// No raster has more pixels than this, or than `kLargestInFrames` frames if that is more.
constexpr float kLargestRaster = 3.5e6f;
constexpr float kLargestInFrames = 1.75f;
/// A raster of this many pixels is quick enough to make in the middle of a frame.
constexpr float kQuickRaster = 96 * 96;
/// In a window, a picture seen at one size for this many frames has stopped zooming, and gets a raster of exactly that
/// size. A snapshot makes one at once.
constexpr std::int64_t kSettlingDraws = 8;
/// Tells a picture turned by a quarter from the same upright.
constexpr std::uint64_t kTransposedSubject = 0x6a09e667f3bcc909;
/// Mixes a raster's subject, size and tint into the subject of its tinted copy.
constexpr std::uint64_t kTintedSubject = 0x9e3779b97f4a7c15;

constexpr std::size_t kExactBudget = 32 << 20;
/// A window keeps every picture, which takes about as much as this many frames.
constexpr float kPromptBudgetInFrames = 48;

Vec2 SidesOf(const Affine& place) { return {glm::length(place.x), glm::length(place.y)}; }
float Larger(Vec2 pair) { return std::max(pair.x, pair.y); }
bool IsUpright(const Affine& place) { return place.x.y == 0 && place.y.x == 0; }
Affine Onto(const Rect& rect) { return {{rect.Size().x, 0}, {0, rect.Size().y}, rect.min}; }
Vec2 NearestCorner(Vec2 point) { return {PixelBox::Edge(point.x), PixelBox::Edge(point.y)}; }
const Rect kUnitSquare{Vec2(0), Vec2(1)};

std::uint64_t SubjectOf(const Picture& picture, bool transposed = false) {
  return std::hash<std::string_view>()(picture.Path()) ^ (transposed ? kTransposedSubject : 0);
}

std::uint64_t SubjectOf(std::string_view text, const TextStyle& style, Vec2 room) {
  std::uint64_t hash = std::hash<std::string_view>()(text);
  // A rectangle's size wavers in its last digits as it moves.
  const Vec2 rounded = glm::round(room * 16.f);
  for (std::uint32_t part :
       {std::bit_cast<std::uint32_t>(style.size), std::bit_cast<std::uint32_t>(style.outline),
        std::bit_cast<std::uint32_t>(rounded.x), std::bit_cast<std::uint32_t>(rounded.y), Premultiplied(style.color),
        Premultiplied(style.outlineColor), static_cast<std::uint32_t>(style.align), std::uint32_t{style.wrap}}) {
    hash = (std::rotl(hash, 23) ^ part) * 0x9e3779b97f4a7c15;
  }
  return hash;
}

}  // namespace

Renderer::Renderer(Target& target, Mode mode) : target_(target) {
  if (mode == Mode::Prompt) worker_ = std::make_unique<SvgWorker>();
  speck_.Row(1)[1] = Premultiplied({});
}

void Renderer::SetSize(int width, int height) {
  const Vec2 scale = Vec2(width, height) / App().GetScreen().Size();
  screenToPixels_ = Onto({Vec2(0), scale});
  naturalScale_ = Larger(scale) * Canvas::PixelsPerUnit();
  pixelCount_ = static_cast<float>(width) * height;
  lineMask_.Resize(width, height);
  clips_.assign(1, {0, 0, width, height});
}

void Renderer::Draw(int width, int height) {
  SetSize(width, height);
  ++draws_;
  waitingForOwnSize_ = 0;
  const auto promptBudget = static_cast<std::size_t>(pixelCount_ * sizeof(Rgba) * kPromptBudgetInFrames);
  cache_.BeginFrame(worker_ ? std::max(kExactBudget, promptBudget) : kExactBudget);
  if (worker_) {
    while (auto result = worker_->TakeResult()) {
      const SvgWorker::Job& job = result->job;
      cache_.Add(SubjectOf(job.picture, job.transposed), job.scale, {std::move(result->bitmap)});
    }
  }
  target_.Begin(width, height);
  pass_.Draw(*this);
  target_.End();
}

void Renderer::PrepareAhead(int width, int height) {
  if (!worker_) return;
  SetSize(width, height);
  std::vector<Picture> pictures;
  for (const std::string& path : App().Assets().List(".svg")) {
    if (const Picture picture(path); picture) pictures.push_back(picture);
  }
  // The biggest, whose stand-ins would be noticed most, are asked for last and so made first.
  std::ranges::sort(pictures, {}, [](const Picture& picture) { return picture.Size().x * picture.Size().y; });
  for (const Picture& picture : pictures) worker_->Request({picture, StepFor(naturalScale_, picture.Size())});
  typesetter_.PrepareLetters();
}

Affine Renderer::PlaceOf(const Rect& area, const Pen& pen) const {
  Affine place = screenToPixels_ * pen.toScreen * Onto({{area.min.x, area.max.y}, {area.max.x, area.min.y}});
  // Half turns leave a trace of slant.
  constexpr float kNoSlant = 1e-3f;
  if (std::abs(place.x.y) < kNoSlant && std::abs(place.y.x) < kNoSlant) place.x.y = place.y.x = 0;
  return place;
}

bool Renderer::IsSeen(const Affine& place, const Pen& pen) const {
  const float pixels = std::abs(place.x.x * place.y.y - place.x.y * place.y.x);
  return pen.tint.a > 0 && std::isfinite(pixels + place.origin.x + place.origin.y) && pixels > 1e-2f &&
         !PixelBox::Of(place.Bounds(kUnitSquare)).Within(clips_.back()).IsEmpty();
}

bool Renderer::IsNatural(const Affine& place, Vec2 size) const {
  return IsUpright(place) && Larger(glm::abs(SidesOf(place) / (size * naturalScale_) - 1.f)) < 2e-3f;
}

float Renderer::StepFor(float scale, Vec2 size) const {
  scale = std::max(scale, kSmallestSide / Larger(size));
  const float step = std::ceil(std::log2(scale / naturalScale_) * kStepsPerDoubling - kStepSlack);
  const float mostPixels = std::max(kLargestRaster, pixelCount_ * kLargestInFrames);
  return std::min({naturalScale_ * std::exp2(step / kStepsPerDoubling), std::sqrt(mostPixels / (size.x * size.y)),
                   kLargestSide / Larger(size)});
}

const Bitmap& Renderer::BitmapOf(const Picture& picture, float scale) {
  const std::uint64_t subject = SubjectOf(picture);
  const float ownPixels = picture.Size().x * picture.Size().y;
  float step = StepFor(scale, picture.Size());
  if (const Raster* raster = cache_.Find(subject, step)) return raster->bitmap;
  if (worker_) {
    const Raster* standIn = cache_.FindNearest(subject, step);
    const float quickStep = std::sqrt(kQuickRaster / ownPixels);
    if (standIn || step > quickStep) worker_->Request({picture, step});
    if (standIn) return standIn->bitmap;
    step = std::min(step, quickStep);
  }
  cache_.MakeRoom(static_cast<std::size_t>(ownPixels * step * step) * sizeof(Rgba));
  return cache_.Add(subject, step, {RasteriseSvg(picture, step)}).bitmap;
}

const Bitmap* Renderer::SettledBitmapOf(const Picture& picture, Affine& place, std::uint64_t& subject) {
  constexpr float kNoSlant = 1e-3f;
  const bool transposed = std::abs(place.x.x) < kNoSlant && std::abs(place.y.y) < kNoSlant;
  if (!IsUpright(place) && !transposed) return nullptr;
  // The pixels across the picture's own width and height.
  const Vec2 sides = transposed ? glm::abs(Vec2(place.x.y, place.y.x)) : glm::abs(Vec2(place.x.x, place.y.y));
  const Vec2 scales = sides / picture.Size();
  constexpr float kEvenScale = 2e-3f;
  // An animation comes back to a size with rounding errors of its own each time round, and would add a raster each
  // time: sizes within a sliver of a pixel share one.
  constexpr float kStepsAPixel = 64;
  const float steps = Larger(picture.Size()) * kStepsAPixel;
  const float scale = std::round(scales.x * steps) / steps;
  if (!(std::abs(scales.y - scale) <= kEvenScale * scale) ||
      picture.Size().x * picture.Size().y * scale * scale > std::max(kLargestRaster, pixelCount_ * kLargestInFrames)) {
    return nullptr;
  }
  subject = SubjectOf(picture, transposed);
  const Raster* raster = cache_.Find(subject, scale);
  if (!raster && worker_) {
    // In a window a picture waits to stop zooming; one that keeps changing its size never gets a raster of its own.
    Settling& seen = settling_[subject];
    if (seen.scale != scale) seen = {scale, draws_};
    if (seen.since == draws_) return nullptr;
    ++waitingForOwnSize_;
    if (draws_ - seen.since >= kSettlingDraws) worker_->Request({picture, scale, transposed});
    return nullptr;
  }
  if (!raster) {
    cache_.MakeRoom(static_cast<std::size_t>(sides.x * sides.y) * sizeof(Rgba));
    Bitmap bitmap = RasteriseSvg(picture, scale);
    raster = &cache_.Add(subject, scale, {transposed ? bitmap.Transposed() : std::move(bitmap)});
  }
  if (transposed) place = {{place.y.x, 0}, {0, place.x.y}, place.origin};
  subject = (std::rotl(subject, 17) ^ std::bit_cast<std::uint32_t>(scale)) * kTintedSubject;
  return &raster->bitmap;
}

const Bitmap* Renderer::SettledTintOf(const Bitmap& bitmap, std::uint64_t subject, Rgba tint) {
  constexpr Rgba kWhite = 0xffffffff;
  if (tint == kWhite || !bitmap) return nullptr;
  const std::uint64_t tinted = (std::rotl(subject, 29) ^ tint) * kTintedSubject;
  if (const Raster* raster = cache_.Find(tinted, 1)) return &raster->bitmap;
  if (worker_) {
    // A fading picture changes its tint each frame, and never gets a copy.
    Tinting& seen = tinting_[subject];
    if (seen.tint != tint) seen = {tint, draws_};
    if (seen.since == draws_) return nullptr;
    if (draws_ - seen.since < kSettlingDraws) {
      ++waitingForOwnSize_;
      return nullptr;
    }
  }
  cache_.MakeRoom(bitmap.Bytes());
  return &cache_.Add(tinted, 1, {bitmap.Tinted(tint)}).bitmap;
}

void Renderer::DrawWhole(const Bitmap& bitmap, Affine place, const Pen& pen, bool atNaturalScale) {
  if (!bitmap) return;
  if (atNaturalScale && Larger(glm::abs(SidesOf(place) - bitmap.Size())) <= 1) {
    // Pixel for pixel is both the sharpest and the fastest.
    const Vec2 signedSize = bitmap.Size() * glm::sign(Vec2(place.x.x, place.y.y));
    const Vec2 corner = NearestCorner(place * Vec2(0.5f) - signedSize / 2.f);
    place = Onto({corner, corner + signedSize});
  }
  target_.Draw(bitmap, {{Vec2(0), bitmap.Size()}, place, Premultiplied(pen.tint)});
}

void Renderer::DrawSlices(const Bitmap& bitmap, const Slices& source, const Slices& parts, const Affine& place,
                          const Pen& pen) {
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const Slices& slices) {
        return Rect{{slices.x[column], slices.y[row]}, {slices.x[column + 1], slices.y[row + 1]}};
      };
      const Affine part = place * Onto(cell(parts));
      if (IsSeen(part, pen)) target_.Draw(bitmap, {cell(source), part, Premultiplied(pen.tint)});
    }
  }
}

void Renderer::FillRect(const Rect& area, const Pen& pen) {
  const Affine place = PlaceOf(area, pen);
  if (!IsSeen(place, pen)) return;
  if (IsUpright(place)) return target_.Fill(PixelBox::Of(place.Bounds(kUnitSquare)), Premultiplied(pen.tint));
  const auto cuts = [](float side) {
    const float halfPixel = 0.5f / std::max(side, 1.f);
    return Cuts{-halfPixel, halfPixel, 1 - halfPixel, 1 + halfPixel};
  };
  constexpr Cuts kCentres{0.5f, 1.5f, 1.5f, 2.5f};
  DrawSlices(speck_, {kCentres, kCentres}, {cuts(SidesOf(place).x), cuts(SidesOf(place).y)}, place, pen);
}

void Renderer::DrawPicture(const Picture& picture, const Rect& area, const Pen& pen) {
  const Affine place = PlaceOf(area, pen);
  if (!picture || !IsSeen(place, pen)) return;
  Affine upright = place;
  std::uint64_t subject = 0;
  if (const Bitmap* settled = SettledBitmapOf(picture, upright, subject)) {
    if (const Bitmap* tinted = SettledTintOf(*settled, subject, Premultiplied(pen.tint))) {
      return DrawWhole(*tinted, upright, {pen.toScreen, {}}, true);
    }
    return DrawWhole(*settled, upright, pen, true);
  }
  DrawWhole(BitmapOf(picture, Larger(SidesOf(place) / picture.Size())), place, pen, IsNatural(place, picture.Size()));
}

void Renderer::DrawSliced(const Picture& picture, const Rect& area, Vec2 border, const Pen& pen) {
  Affine place = PlaceOf(area, pen);
  if (!picture || !IsSeen(place, pen)) return;
  const Vec2 room = glm::abs(area.Size());
  border = glm::clamp(border, Vec2(0), picture.Size() / 2.f);
  float shrink = 1;
  for (int axis : {0, 1}) {
    if (border[axis] > 0) shrink = std::min(shrink, room[axis] / (2 * border[axis]));
  }
  Vec2 scale = SidesOf(place) / picture.Size();
  for (int axis : {0, 1}) {
    if (border[axis] > 0) scale[axis] = SidesOf(place)[axis] / room[axis] * shrink;
  }
  const Bitmap& bitmap = BitmapOf(picture, Larger(scale));
  if (!bitmap) return;

  Vec2 sourceRim = border / picture.Size() * bitmap.Size();
  Vec2 rim = border * shrink / room;
  if (IsNatural(place, room) && Larger(glm::abs(sourceRim - rim * SidesOf(place))) < 1) {
    // The corners go pixel for pixel.
    place = Onto({NearestCorner(place.origin), NearestCorner(place * Vec2(1))});
    sourceRim = glm::floor(sourceRim);
    rim = glm::min(sourceRim / glm::max(SidesOf(place), 1.f), 0.5f);
  }
  const auto slices = [](Vec2 edge, Vec2 size) {
    return Slices{{0, edge.x, size.x - edge.x, size.x}, {0, edge.y, size.y - edge.y, size.y}};
  };
  DrawSlices(bitmap, slices(sourceRim, bitmap.Size()), slices(rim, Vec2(1)), place, pen);
}

void Renderer::DrawScrolled(const Picture& picture, const Rect& area, Vec2 offset, const Pen& pen) {
  const Affine place = PlaceOf(area, pen);
  if (!picture || !IsSeen(place, pen)) return;
  const Bitmap& bitmap = BitmapOf(picture, Larger(SidesOf(place) / picture.Size()));
  if (!bitmap) return;
  // The middle slices have no width; across them the source jumps from the bitmap's end back to its start.
  const Vec2 start = glm::fract(Vec2(offset.x, -offset.y));
  const Vec2 first = start * bitmap.Size();
  const Vec2 seam = 1.f - start;
  DrawSlices(bitmap, {{first.x, bitmap.Size().x, 0, first.x}, {first.y, bitmap.Size().y, 0, first.y}},
             {{0, seam.x, seam.x, 1}, {0, seam.y, seam.y, 1}}, place, pen);
}

void Renderer::DrawLine(std::span<const Vec2> points, float width, const Pen& pen) {
  const Affine toPixels = screenToPixels_ * pen.toScreen;
  const float radius = width * Larger(SidesOf(toPixels)) / 2;
  if (points.empty() || pen.tint.a <= 0 || !(radius > 0)) return;
  lineMask_.Trace(points, toPixels, radius);
  target_.Draw(lineMask_, Premultiplied(pen.tint));
}

void Renderer::DrawText(std::string_view text, const TextStyle& style, const Rect& area, const Pen& pen) {
  if (text.empty() || !(style.size > 0)) return;
  const Vec2 room = area.Size();
  // No letter is much wider than the type size.
  const Vec2 mostInk = Vec2(room.x > 0 ? room.x : style.size * 2 * text.size(),
                            room.x > 0 && room.y > 0 ? room.y : style.size * 2 * text.size());
  if (!IsSeen(PlaceOf(Rect::Around(area.Centre(), mostInk + style.size), pen), pen)) return;

  const float step = StepFor(Larger(SidesOf(screenToPixels_ * pen.toScreen)), Vec2(style.size * 4, style.size));
  const std::uint64_t subject = SubjectOf(text, style, room);
  const Raster* raster = cache_.Find(subject, step);
  if (!raster) raster = &cache_.Add(subject, step, typesetter_.Set(text, style, room, step));
  const Affine place = PlaceOf({area.Centre() + raster->area.min, area.Centre() + raster->area.max}, pen);
  if (IsSeen(place, pen)) DrawWhole(raster->bitmap, place, pen, IsNatural(place, raster->area.Size()));
}

void Renderer::PushClip(const Rect& screenArea) {
  clips_.push_back(PixelBox::Of(screenToPixels_.Bounds(screenArea)).Within(clips_.back()));
  target_.Clip(clips_.back());
}

void Renderer::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
  target_.Clip(clips_.back());
}

}  // namespace engine
