#pragma once

#include <optional>

#include "Scripts/Signals/Signals.h"
#include "engine/ui/ScrollView.h"

namespace Utils {

/// Makes a shop tab's list jump to the half that holds a drawn card. The list's content must hang on the middle of the
/// view, so that its bottom position is its top position mirrored.
class ScrollRectToPosition : public engine::Component {
 public:
  bool isBabySkinTab = false;
  engine::Ref<engine::ScrollView> scrollView;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void ScrollTo(const Signals::ScrollLevelScreenSignal& card);

  float topY_ = 0;
  std::optional<engine::Vec2> pendingJump_;
};

}  // namespace Utils
