/*
 * Sizes the orthographic camera whenever CameraResizeSignal arrives. In the new mode the size
 * depends on the screen's shape alone, and otherwise also on the grid that the signal carries. The
 * size found at creation is the base for mazes, and the result is passed on as the zoom's default.
 */
#include "Scripts/Utils/CameraUtils/AdjustCameraSize.h"

#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Utils/Pattern/Observer.h"
#include "Scripts/Utils/ScreenShape.h"

namespace Utils::CameraUtils {
namespace {

using Config::ConstSignalName;
using Pattern::Observer;

constexpr float kReferenceRatio = AdjustCameraSize::OrgHeight / AdjustCameraSize::OrgWidth;
constexpr float kParkingSizeOnReference = 10;
constexpr float kReferenceColumns = 7;
constexpr float kReferenceRowsOnWideScreen = 6;

/// Above 1 on a screen that is narrower than the reference.
float Tallness() { return ScreenRatio() / kReferenceRatio; }

/// A taller screen keeps the reference's width in view, and a wider one steps back by as much as it is wider.
float ParkingSize() {
  const float tallness = Tallness();
  // Both branches give at least 10: a tallness of 1.2 gives 12, and one of 0.8 gives 12.5.
  return tallness > 1 ? kParkingSizeOnReference * tallness : kParkingSizeOnReference / tallness;
}

}  // namespace

void AdjustCameraSize::OnCreate() {
  initOrthographicSize_ = mainCam->orthographicSize;
  Observer::Instance().AddObserver(ConstSignalName::CameraResizeSignal, {this, &AdjustCameraSize::SetCamSize});
  // Sent after the observer is added, so that a resize sent in answer is not missed.
  Observer::Instance().Notify(ConstSignalName::CameraAssignSignal);
}

void AdjustCameraSize::OnDestroy() {
  Observer::Instance().RemoveObserver(ConstSignalName::CameraResizeSignal, {this, &AdjustCameraSize::SetCamSize});
}

void AdjustCameraSize::SetCamSize(const Pattern::Payload& data) {
  const bool isNewMode = Data::CacheGameStateData::Instance().IsNewMode();
  mainCam->orthographicSize = isNewMode ? ParkingSize() : MazeSize(data.As<Signals::CameraResizeSignal>());
  zoomIntoPosition->DefaultOrthographicSize = mainCam->orthographicSize;
}

float AdjustCameraSize::MazeSize(const Signals::CameraResizeSignal& grid) const {
  // The cast keeps the fraction: 9 cells against 6 on a wide screen give 1.5, not 1. On other
  // screens 14 cells against 7 double the size, before tallness is applied.
  const float boardShare = IsWideScreen() ? static_cast<float>(grid.LevelCellPerCol) / kReferenceRowsOnWideScreen
                                          : static_cast<float>(grid.LevelCellPerRow) / kReferenceColumns;
  return initOrthographicSize_ * boardShare * Tallness();
}

}  // namespace Utils::CameraUtils
