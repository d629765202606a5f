#pragma once

#include "Scripts/Utils/CameraUtils/ZoomIntoPosition.h"
#include "Scripts/Utils/Pattern/Payload.h"

namespace Utils::CameraUtils {

/// Fits the camera to each new board and to the screen's shape, and announces the camera when it is created.
class AdjustCameraSize : public engine::Component {
 public:
  /// The reference screen, on which the camera's first size shows a maze seven cells wide.
  static constexpr float OrgWidth = 1080;
  static constexpr float OrgHeight = 1920;

  engine::Ref<engine::Camera> mainCam;
  engine::Ref<ZoomIntoPosition> zoomIntoPosition;

  /// The classic mode sends a `CameraResizeSignal`; the new mode's board is always the same.
  void SetCamSize(const Pattern::Payload& data);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  float MazeSize(const Signals::CameraResizeSignal& grid) const;

  float initOrthographicSize_ = 0;
};

}  // namespace Utils::CameraUtils
