#pragma once

#include <memory>
#include <vector>

#include "engine/window/Display.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

/// Draws with the graphics card. It must outlive every bitmap that it has drawn.
class GpuDisplay : public Display, private Target {
 public:
  /// Null if there is no graphics card, or only an emulated one, which is slower than drawing in memory. Naming a
  /// driver in `SDL_RENDER_DRIVER` takes that one even so.
  static std::unique_ptr<GpuDisplay> Open(SDL_Window* window);
  ~GpuDisplay() override;

  Target& GetTarget() override { return *this; }
  Vec2 Size() override;
  void SetView(const PixelBox& view) override { view_ = view; }
  void Present() override;

 private:
  explicit GpuDisplay(SDL_Renderer* renderer) : renderer_(renderer) {}

  void Begin(int width, int height) override;
  void Clip(const PixelBox& box) override;
  void Fill(const PixelBox& box, Rgba color) override;
  void Draw(const Bitmap& bitmap, const Quad& quad) override;
  void Draw(const LineMask& mask, Rgba color) override;

  std::shared_ptr<SDL_Texture> NewTexture(int width, int height, int access) const;
  /// The quad's source is in fractions of the texture, which may be null for a plain colour.
  void Submit(SDL_Texture* texture, const Quad& quad);

  SDL_Renderer* renderer_;
  PixelBox view_;
  bool clippedAway_ = false;
  /// As large as the view. Each line's mask passes through it.
  std::shared_ptr<SDL_Texture> lineTexture_;
  Vec2 lineTextureSize_{0};
  std::vector<Rgba> patchPixels_;
};

}  // namespace engine
