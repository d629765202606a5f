/*
 * Runs the home menu: it shows the player's level and coins, leads the buttons to other screens,
 * and starts limited skin offers. Each showing, and each collected limited skin, goes through
 * `OpenLimitedPopup`, which first begins an offer if one is due and then sets the shortcut from
 * the resulting state. That state is kept in the `UserLocalData` record and not in the screen, so
 * both steps read it afresh. Playing sets the mode and level in shared state before the level is
 * built and the in-game screen is shown.
 */
#include "Scripts/UI/Screen/MainScreen/HomeScreen.h"

#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Config/ConstUIScreenName.h"
#include "Scripts/Data/Skins.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/AtlasManager.h"
#include "Scripts/Managers/Firebase/FirebaseLogManager.h"
#include "Scripts/Managers/UIManager.h"
#include "Scripts/UI/LevelEntry.h"
#include "Scripts/Utils/Pattern/Observer.h"

namespace UI::Screen::MainScreen {

using namespace engine;
using namespace Config;
using namespace Data;
using Managers::UIManager;
using Managers::Firebase::FirebaseLogManager;
using Utils::CountDownTimer;
using Utils::Pattern::Observer;

namespace {

/// Levels to unlock in a run before an offer may begin.
constexpr int kLevelsBeforeFirstOffer = 6;
constexpr int kLevelsBeforeOffer = 4;

}  // namespace

void HomeScreen::OnCreate() {
  UIBase::OnCreate();
  // The shortcut stays hidden until `OnShow` has worked out whether an offer is running.
  limitedSkinObj->SetActive(false);
  OnClick(playBtn, &HomeScreen::OnPlayBtn);
  OnClick(levelBtn, &HomeScreen::OnLevelBtn);
  OnClick(settingBtn, &HomeScreen::OnSettingBtn);
  OnClick(shopBtn, &HomeScreen::OnShopBtn);
  OnClick(limitedSkinBtn, &HomeScreen::OnLimitedSkinBtn);
  Observer::Instance().AddObserver(ConstSignalName::CollectLimitedSkinSignal, {this, &HomeScreen::OpenLimitedPopup});
  Observer::Instance().AddObserver(ConstSignalName::CollectLimitedSkinSignal, {this, &HomeScreen::ValidateBabySkin});
}

void HomeScreen::OnDestroy() {
  Observer::Instance().RemoveObserver(ConstSignalName::CollectLimitedSkinSignal, {this, &HomeScreen::OpenLimitedPopup});
  Observer::Instance().RemoveObserver(ConstSignalName::CollectLimitedSkinSignal, {this, &HomeScreen::ValidateBabySkin});
}

void HomeScreen::OnShow() {
  OpenLimitedPopup();
  const auto& user = UserLocalData::Instance();
  levelTxt->text = fmt::format("Level {}", user.MaxLevelUnlock);
  coinTxt->text = std::to_string(user.CoinArchived);
  ValidateBabySkin();
  newModeButton->CheckIfIsUnlockNewMode();
}

void HomeScreen::OpenNewModePopupIfNotUnlock() {
  if (!UserLocalData::Instance().IsUnlockNewMode) NewMode::NewModeButton::ShowNewModePopup();
}

void HomeScreen::ValidateBabySkin() {
  SetCharSkin(std::to_string(Skins::Current(LimitedRewardType::Toilet)), *toiletSkeleton);
}

void HomeScreen::OpenLimitedPopup() {
  BeginOfferIfDue();
  ShowLimitedSkinObj();
}

void HomeScreen::BeginOfferIfDue() {
  auto& user = UserLocalData::Instance();
  // Progress counts from the level recorded when the app was opened: from level 10, a player who
  // has had an offer before needs level 14 for the next, and one who has not needs level 16.
  const auto unlockedInThisRun = std::int64_t{user.MaxLevelUnlock} - FirebaseLogManager::Instance().LevelOnOpenApp;
  if (unlockedInThisRun < (user.FirstTimePlayGame ? kLevelsBeforeFirstOffer : kLevelsBeforeOffer)) return;

  const DateTime now = App().Now();
  if (!user.FirstTimePlayGame) {
    if (const auto lastStart = CountDownTimer::PeriodStart()) {
      // An offer blocks the next one while its time runs, and also for the rest of the calendar
      // day it started on, even if its time is up.
      if (CountDownTimer::GetTimeLeft() > 0 || lastStart->SameDay(now)) return;
      // A new period starts with nothing collected; left set, the flag would hide the shortcut to
      // the new offer.
      user.HasCollectLimitedSkin = false;
    }
    // The day is spent even when no skin is left to offer.
    user.FirstTimeInTheDayOpenLimitedPopupDay = now.ToString();
  }
  CacheGameStateData::Instance().PrepareCurrentLimitedSkin();
  // With no skin to offer, `FirstTimePlayGame` stays as it is, so a player who never had an offer
  // keeps the higher threshold of 6.
  if (user.CurrentLimitedSkinId == UserLocalData::kNoLimitedSkin) return;
  user.FirstTimePlayGame = false;
  user.FirstTimeInTheDayOpenLimitedPopupDay = now.ToString();

  // The clock can run out under a popup. A second overlay would make the manager forget this screen and strand both.
  auto& screens = UIManager::Instance();
  if (screens.GetUnderOverlayScreenName()) screens.CloseCurrentScreen();
  screens.OpenScreen(ConstUIScreenName::LimitedSkinPopupName, false);
}

void HomeScreen::ShowLimitedSkinObj() {
  const auto& user = UserLocalData::Instance();
  const auto start = CountDownTimer::PeriodStart();
  // Without a recorded start the other conditions decide alone; with one, an offer begun on an
  // earlier day is hidden even if time remains.
  const bool onOffer = (!start || start->SameDay(App().Now())) &&
                       user.CurrentLimitedSkinId != UserLocalData::kNoLimitedSkin &&
                       CountDownTimer::GetTimeLeft() > 0 && !user.HasCollectLimitedSkin;
  if (onOffer) {
    limitedSkinImage->sprite =
        Managers::AtlasManager::Instance().SkinPicture(user.CurrentLimitedLimitedRewardType, user.CurrentLimitedSkinId);
    limitedSkinImage->SetNativeSize();
    countDownTimer->StartTimer();
  }
  limitedSkinObj->SetActive(onOffer);
}

void HomeScreen::OnPlayBtn() {
  auto& user = UserLocalData::Instance();
  LevelEntry::ChooseMode(CurrentGameplayMode::ClassicMode);
  FirebaseLogManager::Instance().LogHomeBtnPlayTap();
  CacheGameStateData::Instance().IsDisableTutorial = false;
  user.CurrentLevel = user.MaxLevelUnlock;
  // `InGameScreen` answers this signal by arming its offer of two skins, which it looks at when
  // shown, so the signal has to go out before `ShowInGameScreen`.
  Observer::Instance().Notify(ConstSignalName::OpenOfferItemPopupFromHomeSignal);
  FirebaseLogManager::Instance().LogLevelStart();
  LevelEntry::BuildLevel();
  LevelEntry::ShowInGameScreen();
}

void HomeScreen::OnLevelBtn() { UIManager::Instance().OpenScreen(ConstUIScreenName::LevelScreenName, true); }

void HomeScreen::OnSettingBtn() {
  FirebaseLogManager::Instance().LogHomeBtnSettingTap();
  UIManager::Instance().OpenScreen(ConstUIScreenName::SettingPopupName, false);
}

void HomeScreen::OnShopBtn() {
  FirebaseLogManager::Instance().LogHomeBtnShopTap();
  UIManager::Instance().OpenScreen(ConstUIScreenName::ShopScreenName, true);
}

void HomeScreen::OnLimitedSkinBtn() {
  FirebaseLogManager::Instance().LogHomeBtnLimitedskinTap();
  UIManager::Instance().OpenScreen(ConstUIScreenName::LimitedSkinPopupName, false);
}

}  // namespace UI::Screen::MainScreen
