/*
 * Draws a frame through an SDL renderer. `Begin` comes before any drawing, because it sets the
 * viewport and the clip, clears the window and prepares the texture for line masks. Fills, bitmaps
 * and masks all become quads for `Submit`, and `Present` shows the result. Colours are
 * premultiplied by alpha throughout, in the textures as in the blend mode.
 */
#include "engine/window/GpuDisplay.h"

#include <SDL.h>

#include <string_view>

#include "engine/draw/LineMask.h"

namespace engine {
namespace {

SDL_BlendMode PremultipliedOver() {
  // The source factor is one because the colour already contains its alpha; multiplying again
  // would darken soft edges.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Asks OpenGL for the renderer's name, which needs a current context, so the SDL renderer must
// exist first. Without OpenGL there is no name and the answer is false.
bool IsEmulated() {
  constexpr unsigned kGlRenderer = 0x1f01;
  const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString && SDL_GL_GetCurrentContext() ? getString(kGlRenderer) : nullptr;
  return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

SDL_Rect ToSdl(const PixelBox& box) { return {box.left, box.top, box.Width(), box.Height()}; }

// Maps the unit square onto the box, as `Submit` expects of a quad's place.
Affine Onto(const PixelBox& box) { return {{box.Width(), 0}, {0, box.Height()}, {box.left, box.top}}; }

}  // namespace

std::unique_ptr<GpuDisplay> GpuDisplay::Open(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) return nullptr;
  // Owned from here on, so the early returns below destroy the renderer.
  std::unique_ptr<GpuDisplay> display(new GpuDisplay(renderer));
  // Not every SDL renderer supports a custom blend mode. One that doesn't is given up here, and
  // the caller gets null.
  if (SDL_SetRenderDrawBlendMode(renderer, PremultipliedOver()) != 0) return nullptr;
  // A software OpenGL is turned down unless a render driver was asked for by hint.
  if (IsEmulated() && !SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return nullptr;
  return display;
}

GpuDisplay::~GpuDisplay() {
  // The texture must go first, since destroying the renderer frees the textures that belong to it.
  lineTexture_.reset();
  SDL_DestroyRenderer(renderer_);
}

Vec2 GpuDisplay::Size() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {width, height};
}

void GpuDisplay::Present() { SDL_RenderPresent(renderer_); }

void GpuDisplay::Begin(int width, int height) {
  // The texture is made anew only when the size changes. The buffer beside it holds one patch of
  // full width and greatest height.
  if (lineTextureSize_ != Vec2(width, height)) {
    lineTextureSize_ = {width, height};
    lineTexture_ = NewTexture(width, height, SDL_TEXTUREACCESS_STREAMING);
    // Masks are drawn pixel for pixel, so they need no smoothing.
    SDL_SetTextureScaleMode(lineTexture_.get(), SDL_ScaleModeNearest);
    patchPixels_.resize(std::size_t{1} * width * LineMask::kPatchHeight);
  }
  const SDL_Rect viewport = ToSdl(view_);
  SDL_RenderSetViewport(renderer_, &viewport);
  // Lifts the clip left over from the previous frame.
  Clip({0, 0, width, height});
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  // SDL clears the whole window whatever the viewport, which also blackens the bars around the
  // view.
  SDL_RenderClear(renderer_);
}

void GpuDisplay::Clip(const PixelBox& box) {
  // To SDL an empty clip means none.
  clippedAway_ = box.IsEmpty();
  const SDL_Rect rect = ToSdl(box);
  if (!clippedAway_) SDL_RenderSetClipRect(renderer_, &rect);
}

std::shared_ptr<SDL_Texture> GpuDisplay::NewTexture(int width, int height, int access) const {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, access, width, height);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, PremultipliedOver());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return {texture, SDL_DestroyTexture};
}

void GpuDisplay::Submit(SDL_Texture* texture, const Quad& quad) {
  if (clippedAway_) return;
  // The tint holds red in its lowest byte and alpha in its highest.
  const auto byte = [&](int shift) { return static_cast<Uint8>(quad.tint >> shift); };
  const auto corner = [&](Vec2 unit) {
    const Vec2 at = quad.place * unit + PixelBox::kTieBreak;
    // Rounding must not carry the texture coordinates out of the range 0 to 1.
    const Vec2 source = glm::clamp(glm::mix(quad.source.min, quad.source.max, unit), 0.f, 1.f);
    return SDL_Vertex{{at.x, at.y}, {byte(0), byte(8), byte(16), byte(24)}, {source.x, source.y}};
  };
  const SDL_Vertex corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
  // Two triangles that share the diagonal from the first corner to the third.
  constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, corners, std::size(corners), kTriangles, std::size(kTriangles));
}

void GpuDisplay::Fill(const PixelBox& box, Rgba color) {
  // The viewport already shifts the drawing to the view, so the box is trimmed against a view that
  // starts at 0.
  const PixelBox seen = box.Within({0, 0, view_.Width(), view_.Height()});
  if (!seen.IsEmpty()) Submit(nullptr, {{}, Onto(seen), color});
}

void GpuDisplay::Draw(const Bitmap& bitmap, const Quad& quad) {
  // The first draw uploads the pixels and leaves the texture with the bitmap for later draws.
  if (!bitmap.texture) {
    const auto texture = NewTexture(bitmap.Width(), bitmap.Height(), SDL_TEXTUREACCESS_STATIC);
    if (!texture) return;
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.Row(0), bitmap.Width() * static_cast<int>(sizeof(Rgba)));
    bitmap.texture = texture;
  }
  // Turns pixels into shares of the bitmap: 32 of 128 becomes 0.25.
  const Rect source{quad.source.min / bitmap.Size(), quad.source.max / bitmap.Size()};
  Submit(static_cast<SDL_Texture*>(bitmap.texture.get()), {source, quad.place, quad.tint});
}

void GpuDisplay::Draw(const LineMask& mask, Rgba color) {
  if (!lineTexture_) return;
  // All the patches go up before any is drawn, since an upload waits for the drawing that uses its texture.
  for (const PixelBox& patch : mask.Patches()) {
    Rgba* pixel = patchPixels_.data();
    for (int y = patch.top; y < patch.bottom; ++y) {
      // The product copies the coverage into all four bytes: 0x80 becomes 0x80808080, a
      // premultiplied white at half strength, which the tint then colours.
      for (int x = patch.left; x < patch.right; ++x) *pixel++ = mask.Row(y)[x] * 0x01010101u;
    }
    const SDL_Rect rect = ToSdl(patch);
    SDL_UpdateTexture(lineTexture_.get(), &rect, patchPixels_.data(), patch.Width() * static_cast<int>(sizeof(Rgba)));
  }
  for (const PixelBox& patch : mask.Patches()) {
    const Rect source{Vec2(patch.left, patch.top) / lineTextureSize_,
                      Vec2(patch.right, patch.bottom) / lineTextureSize_};
    Submit(lineTexture_.get(), {source, Onto(patch), color});
  }
}

}  // namespace engine
