/*
 * Plays the keyed animations of a shared, read-only skeleton and draws the result as pictures.
 * `OnAnimate` only advances the playback clock; `Draw` samples the tracks at that time, chains
 * each bone onto its parent and hangs the slots' pictures on the bones. The animation and skin
 * indices mean something only for the current data, so `SetData` ends by initialising. A change of
 * animation keeps the former playback for a short cross-fade.
 */
#include "engine/skeleton/SkeletonView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

namespace {

constexpr float kBlendSeconds = 0.1f;

template <class Named>
int IndexOf(const std::vector<Named>& all, std::string_view name) {
  const auto found = std::ranges::find(all, name, &Named::name);
  return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

// Before the first key its value holds, and after the last key that one's. In between, the earlier
// key's ease applies: with linear keys of 10 at 0 s and 20 at 2 s, 0.5 s gives 10 + 10 * 0.25 =
// 12.5.
Vec2 Sample(const SkeletonData::Track& track, float time, Vec2 unkeyed) {
  if (track.empty()) return unkeyed;
  // Strictly later, so a key counts from its very time on and the division below never has a zero
  // divisor.
  const auto next = std::ranges::find_if(track, [time](const auto& key) { return key.time > time; });
  if (next == track.begin()) return next->value;
  const auto& last = *(next - 1);
  if (next == track.end()) return last.value;
  return last.value + (next->value - last.value) * Eased(last.ease, (time - last.time) / (next->time - last.time));
}

// The pose relative to the parent bone. Tracks are changes to the set-up pose: moves and turns are
// added and scales multiplied, hence 0 and 1 for a track without keys.
SkeletonData::Bone Posed(const SkeletonData& data, std::size_t index, int animation, float time) {
  SkeletonData::Bone bone = data.bones[index];
  if (animation < 0) return bone;
  const auto& [move, rotate, scale] = data.animations[animation].bones[index];
  bone.position += Sample(move, time, Vec2(0));
  bone.rotation += Sample(rotate, time, Vec2(0)).x;
  bone.scale *= Sample(scale, time, Vec2(1));
  return bone;
}

}  // namespace

SkeletonView::SkeletonView(std::string_view path, std::string startAnimation, bool loop)
    : startAnimation_(std::move(startAnimation)), startLoop_(loop) {
  SetData(path);
}

void SkeletonView::SetData(std::string_view path) {
  path_ = path;
  data_ = SkeletonData::Load(path_);
  bones_.resize(data_ ? data_->bones.size() : 0);
  Initialize();
}

void SkeletonView::Initialize() {
  skin_ = 0;
  // Clearing first drops indices into the former data and sets the time to 0, so the start
  // animation begins without a fade.
  ClearAnimation();
  if (!startAnimation_.empty()) Play(startAnimation_, startLoop_);
}

bool SkeletonView::HasAnimation(std::string_view name) const { return data_ && IndexOf(data_->animations, name) >= 0; }

bool SkeletonView::HasSkin(std::string_view name) const { return data_ && IndexOf(data_->skins, name) >= 0; }

void SkeletonView::Play(std::string_view name, bool loop) {
  if (!data_) return;
  if (!HasAnimation(name)) return Log::Error("The skeleton {} has no animation {}", path_, name);
  // `OnAnimate` doesn't advance `fading_`, so the old animation stays frozen while it fades. With
  // no animation, or one that hasn't advanced yet, the time is 0 and there is no fade.
  fading_ = playing_;
  fadeLeft_ = playing_.time > 0 ? kBlendSeconds : 0;
  playing_ = {IndexOf(data_->animations, name), 0, loop};
}

void SkeletonView::ClearAnimation() {
  playing_ = {};
  // Without a fade left, `Draw` doesn't look at `fading_`, whose index may belong to the former
  // data.
  fadeLeft_ = 0;
}

void SkeletonView::SetSkin(std::string_view name) {
  if (!data_) return;
  if (!HasSkin(name)) Log::Error("The skeleton {} has no skin {}", path_, name);
  skin_ = std::max(0, IndexOf(data_->skins, name));
}

std::string_view SkeletonView::Animation() const {
  return playing_.animation < 0 ? std::string_view() : data_->animations[playing_.animation].name;
}

std::string_view SkeletonView::Skin() const { return data_ ? data_->skins[skin_].name : std::string_view(); }

void SkeletonView::OnAnimate() {
  if (playing_.animation < 0) return;
  const auto& animation = data_->animations[playing_.animation];
  fadeLeft_ = std::max(0.f, fadeLeft_ - App().DeltaTime());
  playing_.time += App().DeltaTime();
  if (playing_.time < animation.duration) return;
  // A loop keeps what it ran over: 2.1 s into a 2 s animation becomes 0.1 s. Otherwise the time
  // stays at the end and holds the last pose, which is also what a following animation fades out
  // of.
  playing_.time = playing_.loop ? std::fmod(playing_.time, animation.duration) : animation.duration;
  if (!playing_.loop && animation.next >= 0) Play(data_->animations[animation.next].name, true);
}

void SkeletonView::Draw(Painter& painter, const Pen& pen) const {
  if (!data_) return;
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    auto bone = Posed(*data_, i, playing_.animation, playing_.time);
    // The old pose's share falls from 1 to 0: with 0.025 s left of 0.1 s it is a quarter.
    if (const float old = fadeLeft_ / kBlendSeconds; old > 0) {
      const auto before = Posed(*data_, i, fading_.animation, fading_.time);
      bone.position = glm::mix(bone.position, before.position, old);
      // Takes the shorter way round: halfway from 350 to 10 degrees, the remainder is -20 and the
      // result 10 - 10 = 0, not 180.
      bone.rotation += std::remainder(before.rotation - bone.rotation, 360.f) * old;
      bone.scale = glm::mix(bone.scale, before.scale, old);
    }
    const Affine local = Affine::Of(bone.position, bone.rotation, bone.scale);
    // Relies on parents standing before their children in the list, as the parent's matrix must
    // already be this frame's.
    bones_[i] = bone.parent < 0 ? local : bones_[bone.parent] * local;
  }

  const Pen inPixels = pen.Placed(Affine::Of(Vec2(0), 0, Vec2(1 / data_->pixelsPerUnit)));
  for (std::size_t i = 0; i < data_->slots.size(); ++i) {
    auto [bone, piece, alpha] = data_->slots[i];
    // Slots aren't cross-faded; piece and alpha follow the new animation at once.
    if (playing_.animation >= 0) {
      const auto& tracks = data_->animations[playing_.animation].slots[i];
      piece = static_cast<int>(Sample(tracks.piece, playing_.time, Vec2(piece)).x);
      alpha = Sample(tracks.alpha, playing_.time, Vec2(alpha)).x;
    }
    if (piece < 0 || alpha <= 0) continue;
    const auto& [picture, placement] = data_->skins[skin_].pieces[piece];
    if (!picture) continue;
    // Alpha is capped because an ease such as `OutBack` can carry it beyond its keys.
    painter.DrawPicture(picture, Rect::Around(Vec2(0), picture.Size()),
                        inPixels.Placed(bones_[bone] * placement).Tinted(Color().WithAlpha(std::min(alpha, 1.f))));
  }
}

}  // namespace engine
