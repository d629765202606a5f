/*
 * Turns a signal for its own tab into a pending jump, which the next frame update applies; a later
 * signal before then replaces it.
 */
#include "Scripts/Utils/ScrollRectToPosition.h"

#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Utils/Pattern/Observer.h"
#include "engine/scene/SceneObject.h"

namespace Utils {

namespace {

constexpr int kCardsInView = 9;

}  // namespace

void ScrollRectToPosition::OnStart() {
  // The content must still be at its top here, since both jump positions derive from this value.
  topY_ = scrollView->Content().LocalPosition().y;
  Pattern::Observer::Instance().AddObserver(Config::ConstSignalName::ScrollLevelScreenSignal,
                                            {this, &ScrollRectToPosition::ScrollTo});
}

void ScrollRectToPosition::OnFrame() {
  if (!pendingJump_) return;
  scrollView->Content().SetLocalPosition(*pendingJump_);
  pendingJump_.reset();
}

void ScrollRectToPosition::ScrollTo(const Signals::ScrollLevelScreenSignal& card) {
  // Items 0 to 8 jump to the top and 9 onwards to the bottom: with `topY_` at -300, that is 300.
  if (card.isBabySkinTab == isBabySkinTab) pendingJump_ = engine::Vec2(0, card.itemId < kCardsInView ? topY_ : -topY_);
}

}  // namespace Utils
