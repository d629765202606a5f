#pragma once

#include "Scripts/Utils/CameraUtils/ZoomIntoPosition.h"
#include "engine/draw/SpriteRenderer.h"

namespace scenes {

/// Sizes its object's picture, which lies on the origin, as a screen's background is sized in the level's default view.
/// The camera zooms into it as into the board, and it grows only if its edge would come into view.
class Backdrop : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> picture;
  engine::Ref<Utils::CameraUtils::ZoomIntoPosition> zoom;

 protected:
  void OnAnimate() override;
  void OnShow() override { OnAnimate(); }
};

}  // namespace scenes
