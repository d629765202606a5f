/*
 * Keeps the rating that the player taps on the stars, and goes on to the win popup whichever
 * button is pressed. The rate button first opens the store page if the rating is high enough and
 * the connection check passes.
 */
#include "Scripts/UI/Popup/RateUsPopup.h"

#include "Scripts/Config/ConstUIScreenName.h"
#include "Scripts/Config/StoreListing.h"
#include "Scripts/Managers/UIManager.h"
#include "Scripts/Utils/CheckConnectionHelper.h"
#include "engine/core/Log.h"
#include "platform/store/StorePage.h"

namespace UI::Popup {

using Config::ConstUIScreenName;

namespace {

/// The rating that the popup opens with, and the lowest that leads to the store.
constexpr int kGoodRating = 4;

}  // namespace

void RateUsPopup::OnCreate() {
  UIBase::OnCreate();
  OnClick(rateBtn, &RateUsPopup::OnRate);
  OnClick(notNowBtn, &RateUsPopup::OnNotNow);
  // `i` is captured by value, so each button keeps its own index. Both star lists need at least
  // `MaxRateStar` entries, or `at` throws.
  for (int i = 0; i < MaxRateStar; ++i) starListBtn.at(i)->onClick.Add([this, i] { SetRateStar(i); });
  // Index 3 lights four stars and makes the rating 4, so the rate button leads to the store even
  // if no star was tapped.
  SetRateStar(kGoodRating - 1);
}

// For `amount` 2, the stars 0 to 2 light up, 3 and 4 go dark, and the rating is 3.
void RateUsPopup::SetRateStar(int amount) {
  rateStar_ = amount + 1;
  for (int i = 0; i < MaxRateStar; ++i) starListImg.at(i)->sprite = i <= amount ? starActiveSpt : starDeActiveSpt;
}

void RateUsPopup::OnRate() {
  // The rating is tested first, so a low one skips the connection check as well.
  if (rateStar_ >= kGoodRating && Utils::CheckConnectionHelper::CheckIfOpenConnectionPopup()) Rate();
  CloseCurrentPopupAndOpenWinPopup();
}

void RateUsPopup::Rate() {
  const std::string page = Config::StoreListing::Asset().PageAddress();
  // Only the store is skipped then; `OnRate` still goes on to the win popup.
  if (page.empty()) return engine::Log::Error("The store listing has no page address");
  engine::App().Service<platform::StorePage>().Open(page);
}

void RateUsPopup::CloseCurrentPopupAndOpenWinPopup() {
  auto& screens = Managers::UIManager::Instance();
  screens.ClosePopupByName(ConstUIScreenName::RateUsPopupName);
  screens.OpenScreen(ConstUIScreenName::WinPopupName, true);
}

}  // namespace UI::Popup
