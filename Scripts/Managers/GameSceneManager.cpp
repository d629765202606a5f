/*
 * Runs the game scene through signals on the bus. OnCreate subscribes the handlers, loads the
 * sounds and opens the first screen; ReGenerateLevelSignal then leads to InitLevel, which resets
 * the monster counters and builds the level. Monster signals move those counters, from which the
 * new mode's result is worked out, and GameDoneSignal starts the wait that ends in a popup. Work
 * that depends on remote values sits in routines that first wait for the Firebase fetch.
 */
#include "Scripts/Managers/GameSceneManager.h"

#include "Scripts/Config/ConstUIScreenName.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Gameplay/BoardContext.h"
#include "Scripts/LevelSystem/MazeMode/MazeLevelSystem.h"
#include "Scripts/Managers/Firebase/FirebaseKeys.h"
#include "Scripts/Managers/Firebase/FirebaseLogManager.h"
#include "Scripts/Managers/UIManager.h"
#include "Scripts/MobileNotification/NotificationManager.h"
#include "Scripts/UI/Screen/MainScreen/HomeScreen.h"
#include "Scripts/Utils/CheckConnectionHelper.h"
#include "sdk/Scripts/Ad/InitModule/AdBridge.h"
#include "sdk/Scripts/Firebase/FireBaseBridge.h"

namespace Managers {

using namespace engine;
using namespace Gameplay;
using Config::ConstUIScreenName;
using Data::UserLocalData;
using Firebase::FirebaseKeys;
using Firebase::FirebaseLogManager;
using ZIRK::AD_TYPE;
using ZIRK::AdBridge;

namespace {

constexpr float kLoseSeconds = 2;
constexpr float kNewModeWinSeconds = 2;
constexpr float kBonusWinSeconds = 1.25f;
/// Long enough for the reunion and its fireworks.
constexpr float kClassicWinSeconds = 4.5f;

// The new mode is tested first, so the bonus check matters for classic levels only: 2 s in the new
// mode, 1.25 s for a classic bonus level, 4.5 s for other classic levels.
float WinSeconds() {
  if (State().IsNewMode()) return kNewModeWinSeconds;
  return IsBonusLevel() ? kBonusWinSeconds : kClassicWinSeconds;
}

bool IsFetchDone() { return ZIRK::FireBaseBridge::Instant().isFetchDOne(); }

// On the very first play only the app opening is logged; the two per-session events are left out.
void LogOpeningEvents() {
  FirebaseLogManager& analytics = FirebaseLogManager::Instance();
  if (!UserLocalData::Instance().FirstTimePlayGame) {
    analytics.LogLevelplayPerSession();
    analytics.LogLevelplayPerSessionNewMode();
  }
  analytics.LogOpenApp();
}

}  // namespace

void GameSceneManager::OnCreate() {
  State().CheckIfUse0DayInterAdsCappingTime();
  // The subscriptions come before OpenFirstScreen(), which notifies ReGenerateLevelSignal itself
  // for a new player. If InitLevel were not listening by then, that first level would not be
  // built.
  Bus().AddObserver(Topic::ReGenerateLevelSignal, {this, &GameSceneManager::InitLevel});
  Bus().AddObserver(Topic::GameDoneSignal, {this, &GameSceneManager::OnGameDoneAction});
  Bus().AddObserver(Topic::CountSpawnedPlayerSignal, {this, &GameSceneManager::MonsterCount});
  Bus().AddObserver(Topic::MonsterTargetDoorSignal, {this, &GameSceneManager::CheckIfAllMonsterTargetedDoor});
  Bus().AddObserver(Topic::MonsterGetItemToDoorResultSignal, {this, &GameSceneManager::HandleNewModeGameplayResult});
  OnLoadingDone();
  // OnFrame dereferences this on every frame, also while the home screen is up and InitLevel has
  // not yet chosen a controller, so it needs a value from the start.
  currentDrawController_ = classicDrawerController;
  // InitLevel calls Regenerate() on this system, so it has to be in place before the first screen
  // opens.
  State().ChangeLevelSystem(LevelSystem::MazeMode::MazeLevelSystem::Instance());
  OpenFirstScreen();
  StartRoutine(WaitTilDoneFirebaseFetchToDoAction(LogOpeningEvents));
}

void GameSceneManager::OnStart() { MobileNotification::NotificationManager::Instance().InitNotify(*this); }

void GameSceneManager::OnFrame() { currentDrawController_->OnTouchScreen(inputSystem->GetTouchInput()); }

void GameSceneManager::OnDestroy() {
  // Mirrors OnCreate pair by pair. A topic added there needs its removal here, or the bus would
  // keep a callback to a destroyed object.
  Bus().RemoveObserver(Topic::ReGenerateLevelSignal, {this, &GameSceneManager::InitLevel});
  Bus().RemoveObserver(Topic::GameDoneSignal, {this, &GameSceneManager::OnGameDoneAction});
  Bus().RemoveObserver(Topic::CountSpawnedPlayerSignal, {this, &GameSceneManager::MonsterCount});
  Bus().RemoveObserver(Topic::MonsterTargetDoorSignal, {this, &GameSceneManager::CheckIfAllMonsterTargetedDoor});
  Bus().RemoveObserver(Topic::MonsterGetItemToDoorResultSignal, {this, &GameSceneManager::HandleNewModeGameplayResult});
}

void GameSceneManager::OnLoadingDone() {
  Sounds().AddAndPlayMusic(Sfx::BackgroundMusic, true);
  // Clearing comes before the loop; the other way round it would drop the effects just added.
  Sounds().ClearAllSFX();
  for (const char* effect : {Sfx::CoolUIButton, Sfx::CoinCollected, Sfx::Draw, Sfx::UnlockSkinPopup, Sfx::WinPopup,
                             Sfx::SFXWin2, Sfx::SFXWin, Sfx::LosePopup, Sfx::MonsterAttack, Sfx::Crash, Sfx::FootStep,
                             Sfx::RandomMonsterSound1, Sfx::RandomMonsterSound2}) {
    Sounds().AddSFX(effect);
  }
  Sounds().SetMusicStatusToUserLocalData();
  Sounds().SetSoundFxStatusToUserLocalData();
  StartRoutine(WaitTilDoneFirebaseFetch());
}

void GameSceneManager::OpenFirstScreen() {
  UIManager& screens = UIManager::Instance();
  // Anyone past level 1 starts at the home screen. A player still on level 1 skips it and goes
  // straight into a classic level.
  if (UserLocalData::Instance().MaxLevelUnlock != 1) {
    screens.OpenScreen(ConstUIScreenName::HomeScreenName, true);
    SceneObject& home = screens.GetScreen(ConstUIScreenName::HomeScreenName);
    home.Get<UI::Screen::MainScreen::HomeScreen>()->OpenNewModePopupIfNotUnlock();
    return;
  }
  // Set before the notification below, because InitLevel picks the background and the controller
  // by mode.
  State().CurrentGameplayMode = Data::CurrentGameplayMode::ClassicMode;
  StartRoutine(WaitTilDoneFirebaseFetchToDoAction([] { FirebaseLogManager::Instance().LogLevelStart(); }));
  screens.OpenScreen(ConstUIScreenName::InGameScreenName, true);
  Bus().Notify(Topic::ReGenerateLevelSignal);
}

// `act` is taken by value so that the coroutine keeps its own copy; a reference to the caller's
// temporary would dangle after the first suspension. An empty `act` is skipped, since calling it
// would throw.
Routine GameSceneManager::WaitTilDoneFirebaseFetchToDoAction(std::function<void()> act) {
  co_await Until(&IsFetchDone);
  if (act) act();
}

Routine GameSceneManager::WaitTilDoneFirebaseFetch() {
  // Both conditions must hold, so the collapsible ad also waits for the banner to load. The remote
  // switches below are read only after the fetch, and each ad has its own switch.
  co_await Until([] { return IsFetchDone() && AdBridge::Instant().IsAdLoaded(AD_TYPE::Banner, 0); });
  AdBridge& ads = AdBridge::Instant();
  if (FirebaseKeys::collap_1_ad_on_off().BooleanValue()) ads.ShowAd(AD_TYPE::Collapse, 0);
  if (FirebaseKeys::show_normal_banner().BooleanValue()) {
    ads.ShowAd(AD_TYPE::Banner, 0);
  } else {
    ads.HideAd(AD_TYPE::Banner, 0);
  }
}

void GameSceneManager::InitLevel() {
  // The counters are zeroed before Regenerate() at the end, so that monsters counted while the
  // level is being built are not wiped out again.
  numOfMonster_ = 0;
  signalCount_ = 0;
  succeedMonsterCount_ = 0;
  caroBackground->SetActive(State().IsNewMode());
  if (State().IsNewMode()) {
    currentDrawController_ = newModerawerController;
  } else {
    currentDrawController_ = classicDrawerController;
  }
  Utils::CheckConnectionHelper::CheckIfOpenConnectionPopup();
  State().CurrentGameState = GameState::OnPlay;
  State().CacheArchivedCoin = 0;
  // Lets the next GameDoneSignal through; OnGameDoneAction ignores the signal while this is true.
  isDoneLevel_ = false;
  State().SetNextRewardItem();
  State().LevelSystem->Regenerate();
}

// One call per spawned monster raises all three counters together. They part later: one falls with
// each line drawn to a door, one with each result, one with each success.
void GameSceneManager::MonsterCount() {
  ++numOfMonster_;
  ++signalCount_;
  ++succeedMonsterCount_;
}

void GameSceneManager::CheckIfAllMonsterTargetedDoor() {
  // Only the step to exactly 0 passes. With two monsters the first signal leaves 1 and returns,
  // the second leaves 0 and notifies; a further one would give -1 and return as well.
  if (--numOfMonster_ != 0) return;
  Bus().Notify(Topic::AllMonsterTargetedDoorSignal);
  Sounds().LoopSFXByName(Sfx::FootStep);
}

// Judges the level once the last result is in. With two monsters, a success and a failure leave
// `signalCount_` at 0 and `succeedMonsterCount_` at 1, which is a loss; two successes leave both
// at 0, which is a win if the level is still in play and not already lost.
void GameSceneManager::HandleNewModeGameplayResult(const Signals::MonsterGetItemToDoorResultSignal& result) {
  if (result.IsSucceed) --succeedMonsterCount_;
  if (--signalCount_ > 0) return;
  if (succeedMonsterCount_ > 0 || IsLost()) {
    EndLevel(GameState::Lose);
  } else if (State().CurrentGameState == GameState::OnPlay) {
    EndLevel(GameState::Win);
  }
}

void GameSceneManager::OnGameDoneAction() {
  // The exchange sets the flag and tests its old value in one step, so several GameDoneSignals in
  // one level start a single popup routine.
  if (!std::exchange(isDoneLevel_, true)) StartRoutine(WaitBeforeShowResultPopup());
}

Routine GameSceneManager::WaitBeforeShowResultPopup() {
  // A loss is logged at once and shown after 2 s. `co_return` keeps it from running on into the
  // win branch.
  if (IsLost()) {
    FirebaseLogManager& analytics = FirebaseLogManager::Instance();
    State().IsNewMode() ? analytics.LogLevelFailNewLevel() : analytics.LogLevelFail();
    co_await Seconds(kLoseSeconds);
    UIManager::Instance().OpenScreen(ConstUIScreenName::LosePopupName, true);
    co_return;
  }
  co_await Seconds(WinSeconds());
  // At the configured classic level the rating popup takes the place of the win popup. It is
  // opened by name, so UIManager leaves its current screen as it was, whereas OpenScreen with
  // `true` replaces it.
  if (!State().IsNewMode() && UserLocalData::Instance().MaxLevelUnlock == Tuning().levelFireRatePopup) {
    UIManager::Instance().OpenScreenByName(ConstUIScreenName::RateUsPopupName);
  } else {
    UIManager::Instance().OpenScreen(ConstUIScreenName::WinPopupName, true);
  }
}

}  // namespace Managers
