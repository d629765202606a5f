/*
 * Moves texture offsets and swaps textures on an object's materials, frame by frame. On start each
 * entry is checked against the renderer's materials and given its property name and first offset;
 * one that fails is logged and keeps its null name, so later frames pass over it. Each frame finds
 * the slot anew, then scrolls it, flips it or does both.
 */
#include "art/KorvoStudioAnimateTexture.h"

#include <cmath>

#include "art/KorvoStudio.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

using AnimatedTexture = KorvoStudioAnimateTexture::AnimatedTexture;

void Scroll(AnimatedTexture& entry, art::Material::Slot& slot) {
  Vec2 speed = entry.speed;
  // The sine scales the speed and not the offset, so the texture drifts one way for half a period
  // and back in the other.
  if (entry.pingPong) speed *= static_cast<float>(std::sin(App().Time() * entry.frequency));
  const float wrap = entry.isTriplanar ? KorvoStudio::TRIPLANAR_UV_SCALE : 1;
  const Vec2 moved = entry.currentUV + speed * App().DeltaTime();
  // Wrapping keeps the offset small, so float precision does not fade in a long run: 0.95 moved by
  // 0.1 becomes 0.05, though a triplanar shader wraps only at 32. The sign is kept, so scrolling
  // backwards stays between -1 and 0.
  entry.currentUV = {std::fmod(moved.x, wrap), std::fmod(moved.y, wrap)};
  slot.offset = entry.currentUV;
}

void Flip(AnimatedTexture& entry, art::Material::Slot& slot) {
  const float frameSeconds = 1 / static_cast<float>(entry.FPS);
  entry.currentFrameTime += App().DeltaTime();
  // A slow frame may skip pictures, and the time left over is kept: at 10 FPS with 0.25 s
  // gathered, 2 are due and 0.05 s remains.
  const int due = static_cast<int>(entry.currentFrameTime / frameSeconds);
  if (due <= 0) return;
  entry.currentFrame = (entry.currentFrame + due) % static_cast<int>(entry.frames.size());
  entry.currentFrameTime -= static_cast<float>(due) * frameSeconds;
  slot.texture = entry.frames[entry.currentFrame];
}

}  // namespace

const char* KorvoStudioAnimateTexture::GetTextureName(KorvoStudioTexture texture) {
  // In the order of the enum, whose value is the index, so the two must change together.
  static constexpr std::array kNames{
      "_MainTex",          "_SpecularTex", "_EmissiveTex", "_DetailTex", "_LightmapTex",          "_MatCapTex",
      "_NormalTex",        "_Layer1Tex",   "_Layer2Tex",   "_Layer3Tex", "_TransparencyMaskText", "_HeightColorsTex",
      "_ShadowOverlayTex", "_TopTex",      "_NormalTopTex"};
  return kNames.at(static_cast<std::size_t>(texture));
}

void KorvoStudioAnimateTexture::OnStart() {
  renderer_ = Object().Get<art::MaterialRenderer>();
  for (AnimatedTexture& entry : texturesToAnimate) Prepare(entry);
}

void KorvoStudioAnimateTexture::Prepare(AnimatedTexture& entry) {
  auto& mats = renderer_->materials;
  if (entry.matIndex < 0 || entry.matIndex >= std::ssize(mats)) {
    return Log::Error("{}: Invalid material index {}", KorvoStudio::NAME, entry.matIndex);
  }
  auto& material = mats[entry.matIndex];
  if (!material) return Log::Error("{}: Null material at index {}", KorvoStudio::NAME, entry.matIndex);
  // A substring match, so the URP variant counts as triplanar too.
  entry.isTriplanar = material->shader.find(KorvoStudio::TRIPLANAR_SHADER) != std::string::npos;
  entry.textureID = GetTextureName(entry.texture);
  // Indexing creates the slot if the material has none, which lets SlotOf find it later.
  entry.currentUV = material->slots[entry.textureID].offset;
}

art::Material::Slot* KorvoStudioAnimateTexture::SlotOf(const AnimatedTexture& entry) const {
  if (!entry.textureID || entry.matIndex >= std::ssize(renderer_->materials)) return nullptr;
  auto& material = renderer_->materials[entry.matIndex];
  if (!material) return nullptr;
  const auto found = material->slots.find(entry.textureID);
  return found == material->slots.end() ? nullptr : &found->second;
}

void KorvoStudioAnimateTexture::OnFrame() {
  for (AnimatedTexture& entry : texturesToAnimate) {
    art::Material::Slot* slot = SlotOf(entry);
    if (!slot) continue;
    if (entry.speed != Vec2(0)) Scroll(entry, *slot);
    if (!entry.frames.empty() && entry.FPS > 0) Flip(entry, *slot);
  }
}
