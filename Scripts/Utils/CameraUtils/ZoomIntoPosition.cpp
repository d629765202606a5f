/*
 * Steers the camera towards one target position and size, which a signal sets and the frame
 * updates approach until both are reached. A new signal overwrites that target, so a return to the
 * default view can interrupt a zoom. The default view is taken from the camera at start, and the
 * return reads its size when the signal arrives.
 */
#include "Scripts/Utils/CameraUtils/ZoomIntoPosition.h"

#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Utils/Pattern/Observer.h"
#include "engine/scene/SceneObject.h"

namespace Utils::CameraUtils {

using namespace engine;
using Config::ConstSignalName;
using Pattern::Observer;

/// Board units a second, for the size and the position alike.
constexpr float kSmoothSpeed = 7;

void ZoomIntoPosition::OnStart() {
  defaultCamPosition_ = mainCam->Position();
  DefaultOrthographicSize = mainCam->orthographicSize;
  Observer::Instance().AddObserver(ConstSignalName::ZoomCamToPositionSignal, {this, &ZoomIntoPosition::ZoomToPosition});
}

void ZoomIntoPosition::OnDestroy() {
  Observer::Instance().RemoveObserver(ConstSignalName::ZoomCamToPositionSignal,
                                      {this, &ZoomIntoPosition::ZoomToPosition});
}

void ZoomIntoPosition::ZoomToPosition(const Signals::ZoomCamToPositionSignal& data) {
  if (!data.toDefault) {
    ZoomTo(data.toPosition, data.orthoSize);
  } else if (data.immediatelySnap) {
    SnapToDefault();
  } else {
    SetCamToDedault();
  }
}

void ZoomIntoPosition::SnapToDefault() {
  isZoom_ = false;
  mainCam->Object().SetPosition(defaultCamPosition_);
  mainCam->orthographicSize = DefaultOrthographicSize;
}

void ZoomIntoPosition::ZoomTo(Vec2 position, float size) {
  targetPosition_ = position;
  targetOrtho_ = size;
  isZoom_ = true;
}

void ZoomIntoPosition::OnFrame() {
  if (!isZoom_) return;
  // A frame of 0.02 s gives a step of 0.14. Position and size end separately: 7 units of distance
  // take a second, while a size change of 3.5 takes half of one.
  const float step = kSmoothSpeed * App().DeltaTime();
  const Vec2 position = MoveTowards(mainCam->Position(), targetPosition_, step);
  mainCam->Object().SetPosition(position);
  mainCam->orthographicSize = MoveTowards(mainCam->orthographicSize, targetOrtho_, step);
  // The exact comparison relies on `MoveTowards` landing on its target.
  isZoom_ = mainCam->orthographicSize != targetOrtho_ || position != targetPosition_;
}

}  // namespace Utils::CameraUtils
