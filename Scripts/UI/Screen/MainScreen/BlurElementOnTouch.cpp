/*
 * Switches a set of interface elements between invisible and solid when two signals ask for it, by
 * writing 0 or 1 to their alpha, from creation until destruction.
 */
#include "Scripts/UI/Screen/MainScreen/BlurElementOnTouch.h"

#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Utils/Pattern/Observer.h"

namespace UI::Screen::MainScreen {

using Config::ConstSignalName;
using Utils::Pattern::Observer;

void BlurElementOnTouch::OnCreate() {
  Observer::Instance().AddObserver(ConstSignalName::HideUISignal, {this, &BlurElementOnTouch::BlurAllBtn});
  Observer::Instance().AddObserver(ConstSignalName::ShowUISignal, {this, &BlurElementOnTouch::SolidAllBtn});
}

void BlurElementOnTouch::OnDestroy() {
  Observer::Instance().RemoveObserver(ConstSignalName::HideUISignal, {this, &BlurElementOnTouch::BlurAllBtn});
  Observer::Instance().RemoveObserver(ConstSignalName::ShowUISignal, {this, &BlurElementOnTouch::SolidAllBtn});
}

// Only the alpha is written, so each element keeps its own red, green and blue through a hide and
// a show.
void BlurElementOnTouch::SetAlpha(float alpha) {
  for (const auto& image : imgList) image->color.a = alpha;
  levelTxt->color.a = alpha;
}

}  // namespace UI::Screen::MainScreen
