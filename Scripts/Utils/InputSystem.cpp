#include "Scripts/Utils/InputSystem.h"

#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Utils/Pattern/Observer.h"
#include "engine/core/Application.h"
#include "engine/ui/UiEvents.h"

namespace Utils {

using Config::ConstSignalName;
using Pattern::Observer;

const TouchScreenModel* InputSystem::GetTouchInput() {
  const auto touches = engine::App().Touches().Current();
  if (touches.empty()) return nullptr;
  const engine::Touch& touch = touches.front();
  // As the interface stood when the finger was handed to it: the release of a tap that opens a level lies on the
  // button that was tapped, not on the board that has just come up under it.
  if (!isCheckUI_ && engine::App().Ui().IsPointerOverUi(touch.fingerId)) return nullptr;
  if (touches.size() != 1) return nullptr;
  touchScreenModel_ = {touch.phase, mainCam->ScreenToWorld(touch.position)};
  return &touchScreenModel_;
}

void InputSystem::OnStart() {
  Observer::Instance().AddObserver(ConstSignalName::TouchCharSignal, {this, &InputSystem::EnableCheckCursorOnUI});
  Observer::Instance().AddObserver(ConstSignalName::UnTouchCharSignal, {this, &InputSystem::DisableCheckCursorOnUI});
}

void InputSystem::OnDestroy() {
  Observer::Instance().RemoveObserver(ConstSignalName::TouchCharSignal, {this, &InputSystem::EnableCheckCursorOnUI});
  Observer::Instance().RemoveObserver(ConstSignalName::UnTouchCharSignal, {this, &InputSystem::DisableCheckCursorOnUI});
}

}  // namespace Utils
