#pragma once

#include "engine/draw/Camera.h"
#include "engine/touch/TouchInput.h"

namespace Utils {

/// The one touch of a frame.
struct TouchScreenModel {
  engine::TouchPhase Phase = engine::TouchPhase::Began;
  /// On the board.
  engine::Vec2 TouchPosition{0};
};

/// Reads the finger for the draw controllers.
class InputSystem : public engine::Component {
 public:
  engine::Ref<engine::Camera> mainCam;

  /// Null unless exactly one finger is down, and for a finger on the interface that is not drawing. The record is
  /// reused every frame.
  const TouchScreenModel* GetTouchInput();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void EnableCheckCursorOnUI() { isCheckUI_ = true; }
  void DisableCheckCursorOnUI() { isCheckUI_ = false; }

  TouchScreenModel touchScreenModel_;
  /// A line is being drawn, and may go on under the interface.
  bool isCheckUI_ = false;
};

}  // namespace Utils
