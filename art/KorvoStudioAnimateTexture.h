#pragma once

#include <string>
#include <vector>

#include "art/MaterialRenderer.h"

/// Scrolls and flips through textures on the materials of its object's `MaterialRenderer`.
class KorvoStudioAnimateTexture : public engine::Component {
 public:
  enum class KorvoStudioTexture {
    MainTexture,
    SpecularMap,
    EmissiveMap,
    DetailMap,
    LightmapTex,
    MatCapTexture,
    NormalMap,
    Layer1Texture,
    Layer2Texture,
    Layer3Texture,
    TransparencyMaskText,
    HeightColorsTex,
    ShadowOverlayTex,
    TopTex,
    NormalTopTex,
  };

  struct AnimatedTexture {
    int matIndex = 0;
    KorvoStudioTexture texture = KorvoStudioTexture::MainTexture;
    /// In textures a second.
    engine::Vec2 speed{0};
    /// Scrolls back and forth, at `frequency` radians a second.
    bool pingPong = false;
    float frequency = 0;
    int FPS = 0;
    std::vector<engine::Picture> frames;

    // The rest is run-time state.
    bool isTriplanar = false;
    /// The shader property, or null for an entry that can't be used.
    const char* textureID = nullptr;
    engine::Vec2 currentUV{0};
    int currentFrame = 0;
    float currentFrameTime = 0;
  };

  std::vector<AnimatedTexture> texturesToAnimate;

  /// The shader property of a slot.
  static const char* GetTextureName(KorvoStudioTexture texture);

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void Prepare(AnimatedTexture& entry);
  /// Null when the entry has no material.
  art::Material::Slot* SlotOf(const AnimatedTexture& entry) const;

  engine::Ref<art::MaterialRenderer> renderer_;
};
