#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/Drawable.h"

namespace engine {

struct SkeletonData;

/// An animated character, on the board or on a canvas; docs/skeletons.md describes its file. It stands on its object's
/// origin, in board units: on a canvas, scale the object to the canvas units that a board unit shall take.
/// Every change shows in the same frame.
class SkeletonView : public Drawable {
 public:
  /// `startAnimation`, if any, is played when the view is made and whenever it is initialised.
  explicit SkeletonView(std::string_view path, std::string startAnimation = {}, bool loop = true);

  /// Becomes another skeleton, and is initialised. One that is missing or malformed is logged and shows nothing.
  void SetData(std::string_view path);
  const std::string& Path() const { return path_; }
  /// Back to the first skin and the beginning of the start animation.
  void Initialize();

  bool HasAnimation(std::string_view name) const;
  bool HasSkin(std::string_view name) const;
  /// From its beginning, blending out of the present pose. An unknown name is logged and changes nothing.
  void Play(std::string_view name, bool loop);
  /// Back to the set-up pose, with no animation.
  void ClearAnimation();
  /// An unknown name is logged and gives the first skin.
  void SetSkin(std::string_view name);
  std::string_view Animation() const;
  std::string_view Skin() const;

  void Draw(Painter& painter, const Pen& pen) const override;

 protected:
  void OnAnimate() override;

 private:
  struct Playback {
    int animation = -1;
    float time = 0;
    bool loop = false;
  };

  std::string path_;
  std::string startAnimation_;
  bool startLoop_;
  std::shared_ptr<const SkeletonData> data_;
  std::size_t skin_ = 0;
  Playback playing_;
  Playback fading_;
  float fadeLeft_ = 0;
  /// Scratch space of `Draw`.
  mutable std::vector<Affine> bones_;
};

}  // namespace engine
