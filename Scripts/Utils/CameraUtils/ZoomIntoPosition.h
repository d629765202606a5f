#pragma once

#include "Scripts/Signals/Signals.h"
#include "engine/draw/Camera.h"

namespace Utils::CameraUtils {

/// Moves and zooms the camera towards a point and back, as `ZoomCamToPositionSignal` asks.
class ZoomIntoPosition : public engine::Component {
 public:
  engine::Ref<engine::Camera> mainCam;
  /// The size that fits the level in play.
  float DefaultOrthographicSize = 0;

  /// Replaces a zoom in progress.
  void ZoomToPosition(const Signals::ZoomCamToPositionSignal& data);
  void SnapToDefault();
  void SetCamToDedault() { ZoomTo(defaultCamPosition_, DefaultOrthographicSize); }

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void ZoomTo(engine::Vec2 position, float size);

  float targetOrtho_ = 0;
  engine::Vec2 targetPosition_{0};
  bool isZoom_ = false;
  engine::Vec2 defaultCamPosition_{0};
};

}  // namespace Utils::CameraUtils
