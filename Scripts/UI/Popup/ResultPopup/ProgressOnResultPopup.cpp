/*
 * Drives the bar that shows how far the player has come from the last skin reward to the next. It
 * can be set at once or animated, and both ways first lay out the reward's picture. The animation
 * sends a false can-close signal when it begins; a partly filled bar sends the true one itself,
 * while a full bar opens the unlock popup and leaves that signal to it. The same topic tells the
 * bar when to mark its reward as owned.
 */
#include "Scripts/UI/Popup/ResultPopup/ProgressOnResultPopup.h"

#include <cmath>

#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Config/ConstUIScreenName.h"
#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Data/Skins.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/AtlasManager.h"
#include "Scripts/Managers/UIManager.h"
#include "Scripts/Utils/Pattern/Observer.h"
#include "engine/tween/Tween.h"

namespace UI::Popup::ResultPopup {

using namespace engine;
using Config::ConstSignalName;
using Data::CacheGameStateData;
using Data::UserLocalData;
using Signals::CanCloseResultPopupSignal;
using Utils::Pattern::Observer;

namespace {

constexpr Color kNotOwnedColor = Color::Hex(0xffffff);
constexpr Color kOwnedColor = Color::Hex(0x959595);
constexpr float kFull = Slider::kMaxValue;
/// Up to here a cycle has only just begun, and the bar starts from empty.
constexpr float kNewCycle = 0.2f;

// Share of the way from the last reward level to the next, counting passed levels, hence the minus
// one. With the last reward at 5, the next at 10 and MaxLevelUnlock at 8, it is (8 - 1 - 5) / (10
// - 5) = 0.4. NextRewardItem must not be null, which callers ensure through ShowReward.
float ProgressValue() {
  const auto& state = CacheGameStateData::Instance();
  const auto from = static_cast<float>(state.LastLevelUnlockASkin);
  const float passed = static_cast<float>(UserLocalData::Instance().MaxLevelUnlock) - 1 - from;
  const float needed = static_cast<float>(state.NextRewardItem->unlockItemAtLevel) - from;
  // With no levels between the two, the reward has been reached: the bar stands full rather than dividing by nothing.
  return needed > 0 ? passed / needed : kFull;
}

void SendCanClose(bool canClose) {
  Observer::Instance().Notify(ConstSignalName::CanCloseResultPopupSignal, CanCloseResultPopupSignal{canClose});
}

}  // namespace

void ProgressOnResultPopup::OnStart() {
  progressBar->onValueChanged.Add([this](float value) { ShowPercentage(value); });
  Observer::Instance().AddObserver(ConstSignalName::CanCloseResultPopupSignal,
                                   {this, &ProgressOnResultPopup::CheckIfItemHaveBeenOwned});
}

void ProgressOnResultPopup::ProgressOnEnable() {
  if (ShowReward()) StartRoutine(Animate());
}

void ProgressOnResultPopup::ShowBarProgressInstanly() {
  if (!ShowReward()) return;
  progressBar->SetValue(ProgressValue());
  // Written directly as well, so the text doesn't depend on the slider reporting a change.
  ShowPercentage(progressBar->Value());
}

bool ProgressOnResultPopup::ShowReward() {
  const Config::ShopItem* reward = CacheGameStateData::Instance().NextRewardItem;
  if (!reward) {
    Object().SetActive(false);
    return false;
  }
  // The ticks and colours are reset because an earlier reward may have been marked as owned.
  babyTickImg->Object().SetActive(false);
  houseTickImg->Object().SetActive(false);
  Image& shown = PictureOf(reward->LimitedRewardType);
  for (Image* picture : {&*babyImg, &*houseImg}) {
    picture->color = kNotOwnedColor;
    picture->Object().SetActive(picture == &shown);
  }
  shown.sprite = Managers::AtlasManager::Instance().SkinPicture(reward->LimitedRewardType, reward->ItemId);
  shown.SetNativeSize();
  return true;
}

Image& ProgressOnResultPopup::PictureOf(LimitedRewardType kind) const {
  return kind == LimitedRewardType::Toilet ? *babyImg : *houseImg;
}

Routine ProgressOnResultPopup::Animate() {
  currentProgressValue = ProgressValue();
  const bool fills = currentProgressValue >= kFull;
  // A full bar belongs to the previous reward. With rewards at 5 and 10, the first level passed
  // gives 1 / 5 = 0.2, which still counts as a new cycle.
  if (progressBar->Value() >= kFull || currentProgressValue <= kNewCycle) progressBar->SetValue(0);
  SendCanClose(false);
  // Moves the base of the next cycle, and so has to follow the reading of ProgressValue above.
  // With MaxLevelUnlock at 11 the base becomes 10.
  if (fills) CacheGameStateData::Instance().LastLevelUnlockASkin = UserLocalData::Instance().MaxLevelUnlock - 1;

  co_await Seconds(0.5f);
  const Tween filling = TweenValue(Object(), progressBar->Value(), currentProgressValue, 1,
                                   [this](float value) { progressBar->SetValue(value); });
  // Only a bar that stays short of full frees the buttons itself, once the tween has ended.
  if (!fills) {
    filling.OnComplete([] { SendCanClose(true); });
    co_return;
  }
  co_await Until([this] { return progressBar->Value() >= kFull; });
  Managers::UIManager::Instance().OpenScreen(Config::ConstUIScreenName::UnlockSkinPopupName, false);
}

void ProgressOnResultPopup::ShowPercentage(float value) {
  // lrint rounds halves to the even neighbour.
  progressTxt->text = std::to_string(std::lrint(value * 100)) + "%";
}

// Acts on true signals only. After a claim the skin is already granted when the signal comes, so
// the picture darkens and gets its tick.
void ProgressOnResultPopup::CheckIfItemHaveBeenOwned(const CanCloseResultPopupSignal& signal) {
  const Config::ShopItem* reward = CacheGameStateData::Instance().NextRewardItem;
  if (!signal.canClose || !reward || !Data::Skins::IsOwned(reward->LimitedRewardType, reward->ItemId)) return;
  PictureOf(reward->LimitedRewardType).color = kOwnedColor;
  (reward->LimitedRewardType == LimitedRewardType::Toilet ? babyTickImg : houseTickImg)->Object().SetActive(true);
}

}  // namespace UI::Popup::ResultPopup
