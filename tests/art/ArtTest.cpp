/*
 * Checks scrolling textures, flip books and shadows by the colours they leave on screen, and the
 * shader switch by its state and log. The fixture draws one square, red on the left and blue on
 * the right. SeenAt takes a fresh snapshot and reads the colour at a point in scene units. Animate
 * acts on that square, whose materials the tests set first.
 */
#include "art/KorvoStudio.h"
#include "art/KorvoStudioAnimateTexture.h"
#include "art/ShadowController.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Snapshot.h"
#include "tests/support/Sandbox.h"

namespace {

using namespace engine;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

/// A unit square in the middle of a white board.
class Art : public testing_support::Sandbox {
 protected:
  Art() {
    WritePicture("RedBlue", "#f00", "#00f");
    WritePicture("Green", "#0f0", "#0f0");
    StartEngine();
    Tree().Root().AddChild("Camera").Add<Camera>().background = {};
    square = Tree().Root().AddChild("Square").Add<art::MaterialRenderer>("RedBlue", 1);
  }
  void WritePicture(const std::string& name, const char* left, const char* right) {
    assets.Write(name + ".svg", fmt::format(R"(<svg width="256" height="256" viewBox="0 0 256 256">)"
                                            R"(<rect width="128" height="256" fill="{}"/>)"
                                            R"(<rect x="128" width="128" height="256" fill="{}"/></svg>)",
                                            left, right));
  }
  void Animate(std::vector<KorvoStudioAnimateTexture::AnimatedTexture> entries) {
    square->Object().Add<KorvoStudioAnimateTexture>().texturesToAnimate = std::move(entries);
  }
  static Color SeenAt(Vec2 point) {
    Snapshot snapshot(270, 480);
    snapshot.Draw();
    // The snapshot is a quarter of the 1080x1920 screen each way, hence the division by 4.
    const Vec2 pixel = Camera::Main()->WorldToScreen() * point / 4.f;
    const Color seen = snapshot.Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    // Rounds each channel to 0 or 1, so that small blending errors do not matter in the
    // comparisons.
    return {std::round(seen.r), std::round(seen.g), std::round(seen.b)};
  }

  Ref<art::MaterialRenderer> square;
};

TEST_F(Art, TheDetailSwitchUsesWhicheverShadersThereAre) {
  auto& shaders = App().Shared<art::ShaderLibrary>().shaders;
  EXPECT_FALSE(KorvoStudio::IsFallbackShader());
  shaders.erase(KorvoStudio::STANDARD_SHADER);
  KorvoStudio::SetFallbackShader();
  EXPECT_TRUE(KorvoStudio::IsFallbackShader());
  KorvoStudio::SetNormalShader();
  EXPECT_FALSE(KorvoStudio::IsFallbackShader());
  shaders.clear();
  EXPECT_FALSE(KorvoStudio::IsFallbackShader());
  EXPECT_TRUE(Logged("KorvoStudio: Cannot find KorvoStudio/Standard"));
}

TEST_F(Art, ATextureScrollsAndWrapsByItsShader) {
  // Index 1 is an empty slot and index 3, named below, lies past the end; both are logged while
  // the others go on scrolling.
  square->materials = {art::Material{KorvoStudio::TRIPLANAR_URP_SHADER}, std::nullopt, art::Material{}};
  Animate(
      {{.speed = {0.5f, 0}}, {.matIndex = 1, .speed = {1, 0}}, {.matIndex = 2, .speed = {-0.5f, 0}}, {.matIndex = 3}});
  EXPECT_EQ(SeenAt({-0.25f, 0}), kRed);
  Frames(180);
  EXPECT_EQ(SeenAt({-0.25f, 0}), kBlue);
  // Three seconds at 0.5 make 1.5, which this shader keeps whole; the plain material at -0.5
  // reaches -1.5 and wraps to -0.5.
  EXPECT_NEAR(square->materials[0]->slots["_MainTex"].offset.x, 1.5f, 1e-3);
  EXPECT_NEAR(square->materials[2]->slots["_MainTex"].offset.x, -0.5f, 1e-3);
  EXPECT_TRUE(Logged("KorvoStudio: Null material at index 1"));
  EXPECT_TRUE(Logged("KorvoStudio: Invalid material index 3"));
}

TEST_F(Art, AFlipBookCatchesUpAfterALongFrame) {
  square->materials = {art::Material{}};
  Animate({{.FPS = 8, .frames = {"RedBlue", "RedBlue", "Green", "RedBlue"}}});
  // Makes one frame last 0.3 seconds. At 8 pictures a second that is 2.4 steps, so index 2, Green,
  // shows; after 0.6 seconds, 4.8 steps wrap from index 4 to 0.
  App().SetTimeScale(0.3f / kFrameSeconds);
  Frames(1);
  EXPECT_EQ(SeenAt({-0.25f, 0}), kGreen);
  Frames(1);
  EXPECT_EQ(SeenAt({-0.25f, 0}), kRed);
}

TEST_F(Art, AShadowLiesUnderItsSpriteAndFollowsTheOffset) {
  auto& shadow = square->Object().Add<ShadowController>();
  shadow.ShadowColor = {0, 0, 0};
  Frames(1);
  shadow.offset = {0, -0.5f};
  Frames(1);
  // The shadow covers y from -1 to 0 and the square from -0.5 to 0.5, so both lie at -0.25, where
  // the square must be on top, and the shadow alone at -0.75.
  EXPECT_EQ(SeenAt({-0.25f, -0.25f}), kRed);
  EXPECT_EQ(SeenAt({-0.25f, -0.75f}), shadow.ShadowColor);
}

}  // namespace
