/*
 * Holds what both result popups build on: the characters on show, the level counters and the moves
 * to other screens. The mode kept in the cached game state decides which characters appear and
 * which start event is logged. The counters live in the user data, so a popup has to advance them
 * before it starts the next level.
 */
#include "Scripts/UI/Popup/ResultPopup/ResultPopupBase.h"

#include "Scripts/CSVData/MazeGameplayLevelCsv.h"
#include "Scripts/Config/ConstUIScreenName.h"
#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Gameplay/ILevelSystem.h"
#include "Scripts/Managers/Firebase/FirebaseLogManager.h"
#include "Scripts/Managers/UIManager.h"
#include "Scripts/UI/LevelEntry.h"
#include "sdk/Scripts/Ad/InitModule/AdBridge.h"

namespace UI::Popup::ResultPopup {

using namespace engine;
using Config::ConstUIScreenName;
using Data::CacheGameStateData;
using Data::UserLocalData;
using Managers::UIManager;

void ResultPopupBase::OnCreate() {
  UIBase::OnCreate();
  skinDictionary.clear();
  // Throws if there are fewer assets than IDs. Of two equal IDs the later one wins.
  for (std::size_t i = 0; i < skinIDs.size(); ++i) skinDictionary[skinIDs[i]] = skinAssets.at(i);
}

bool ResultPopupBase::IsNewMode() { return CacheGameStateData::Instance().IsNewMode(); }

void ResultPopupBase::ClearLevel() {
  if (auto* levelSystem = CacheGameStateData::Instance().LevelSystem) levelSystem->ClearLevel();
}

void ResultPopupBase::ShowCharacters() {
  mazeSkeleton->Object().SetActive(!IsNewMode());
  mazeSkeleton->Initialize();
  ShowMonster(*parkingChar1Skeleton, 0);
  ShowMonster(*parkingChar2Skeleton, 1);

  // A monster on its own takes the middle.
  const SceneObject& second = parkingChar2Skeleton->Object();
  // Read after ShowMonster has switched the second view on or off. If it is shown at x = 120 the
  // first goes to -120, and if it is hidden the first goes to 0.
  const Vec2 secondPlace = second.LocalPosition();
  parkingChar1Skeleton->Object().SetLocalPosition({second.ActiveSelf() ? -secondPlace.x : 0, secondPlace.y});
}

void ResultPopupBase::ShowMonster(SkeletonView& view, std::size_t index) {
  const auto& ids = CacheGameStateData::Instance().MonsterIdInCurrentLevelList;
  const bool shown = IsNewMode() && index < ids.size();
  view.Object().SetActive(shown);
  if (!shown) return;
  // A monster ID without an entry keeps the skeleton data that the view already has.
  if (const auto found = skinDictionary.find(ids[index]); found != skinDictionary.end()) view.SetData(found->second);
  view.Initialize();
}

void ResultPopupBase::ShowClassicExtras(bool shown) {
  newModeButton->ToggleNewModeLevel(shown);
  newModeButton->Object().SetActive(shown);
  progressOnResultPopup->Object().SetActive(shown);
}

void ResultPopupBase::ShowInterstitial() { ZIRK::AdBridge::Instant().ShowAd(ZIRK::AD_TYPE::Inter); }

void ResultPopupBase::AdvanceClassicLevel() {
  auto& user = UserLocalData::Instance();
  const auto levelCount = std::ssize(CSVData::MazeGameplayLevelCsv::mazeGameplayLevelRecords());
  // The frontier moves before the current level, which may only follow up to it. At 7 of 7 both
  // become 8; replaying 3 with 7 unlocked gives 4 and leaves 7; on the table's last level neither
  // moves.
  if (user.CurrentLevel == user.MaxLevelUnlock && user.MaxLevelUnlock < levelCount) ++user.MaxLevelUnlock;
  if (user.CurrentLevel < user.MaxLevelUnlock) ++user.CurrentLevel;
}

// Expects the counter to have been raised already. With a highest level of 20, a counter of 21 is
// set back to 20 and the player goes home, while 20 itself still leaves a level to play.
bool ResultPopupBase::GoHomeAfterLastNewModeLevel() {
  auto& user = UserLocalData::Instance();
  if (user.MaxLevelUnlockInNewMode <= user.HighestLevelCanUnlockInNewMode) return false;
  user.MaxLevelUnlockInNewMode = user.HighestLevelCanUnlockInNewMode;
  OpenHome();
  return true;
}

void ResultPopupBase::LogLevelStart() {
  auto& analytics = Managers::Firebase::FirebaseLogManager::Instance();
  if (IsNewMode()) {
    analytics.LogLevelStartNewMode();
  } else {
    analytics.LogLevelStart();
  }
}

void ResultPopupBase::StartLevel() {
  LevelEntry::BuildLevel();
  LevelEntry::ShowInGameScreen();
}

void ResultPopupBase::OpenShop() { UIManager::Instance().OpenScreen(ConstUIScreenName::ShopScreenName, false); }

void ResultPopupBase::OpenHome() { UIManager::Instance().OpenScreen(ConstUIScreenName::HomeScreenName, true); }

}  // namespace UI::Popup::ResultPopup
