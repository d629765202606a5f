#pragma once

#include <vector>

#include "Scripts/UI/UIBase.h"
#include "engine/ui/Image.h"

namespace UI::Popup {

/// Asks for a rating before the win popup. A good one opens the game's page in the store.
class RateUsPopup : public UIBase {
 public:
  static constexpr int MaxRateStar = 5;

  engine::Ref<engine::Button> rateBtn;
  engine::Ref<engine::Button> notNowBtn;
  std::vector<engine::Ref<engine::Image>> starListImg;
  std::vector<engine::Ref<engine::Button>> starListBtn;
  engine::Picture starActiveSpt;
  engine::Picture starDeActiveSpt;

  /// `amount` is the index of the last star to light.
  void SetRateStar(int amount);

 protected:
  void OnCreate() override;

 private:
  void OnRate();
  void OnNotNow() { CloseCurrentPopupAndOpenWinPopup(); }
  static void Rate();
  static void CloseCurrentPopupAndOpenWinPopup();

  int rateStar_ = 0;
};

}  // namespace UI::Popup
