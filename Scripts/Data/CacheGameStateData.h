#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Scripts/Config/ShopItemParamList.h"
#include "Scripts/Gameplay/ILevelSystem.h"
#include "Scripts/LevelSystem/MazeMode/MazeModeLevelData.h"
#include "Scripts/LevelSystem/ParkingMode/ParkingModeLevelData.h"
#include "Scripts/Utils/Pattern/Singleton.h"
#include "engine/core/Ref.h"

namespace GamePlay::Elements::GameElement {
class TeleportElement;
}

namespace Data {

enum class GameState { OnPlay = 0, Lose = 1, Win = 2 };

/// `ClassicMode` is the maze and `NewMode` the parking yard.
enum class CurrentGameplayMode { ClassicMode = 0, NewMode = 1 };

/// The state of this run, never saved: the level in play, and which reward and limited skins are still to come.
class CacheGameStateData : public Utils::Pattern::Singleton<CacheGameStateData> {
 public:
  /// Points into the lists given to `UpdateSkinStatusInShop`.
  using SkinList = std::vector<Config::ShopItem*>;

  void CheckIfUse0DayInterAdsCappingTime();
  /// Clears the old system's board, even if it is the same system.
  void ChangeLevelSystem(Gameplay::ILevelSystem& currentLevelSystem);
  /// Builds the four skin lists from the user record. Once a run; `shopItemParamList` must last as long.
  void UpdateSkinStatusInShop(Config::ShopItemParamList& shopItemParamList);
  /// Drops passed rewards and heads for the lowest one left; a tie goes to the baby.
  void SetNextRewardItem();
  /// Puts a limited skin on offer in the user record, staying with the present kind while it has any.
  void PrepareCurrentLimitedSkin();

  bool IsNewMode() const { return CurrentGameplayMode == Data::CurrentGameplayMode::NewMode; }
  SkinList& LimitedSkins(LimitedRewardType kind);
  SkinList& RewardSkins(LimitedRewardType kind);

  /// Coins eaten in the level in play.
  int CacheArchivedCoin = 0;
  int MaxCoinInBonusLevel = 0;
  GameState CurrentGameState = GameState::OnPlay;
  SkinList LimitedToiletSkinIdList;
  SkinList RewardToiletSkinIdList;
  SkinList LimitedLineColorIdList;
  /// The house rewards.
  SkinList RewardToiletColorIdList;
  /// What the progress bar is heading for, or null.
  Config::ShopItem* NextRewardItem = nullptr;
  /// The progress bar counts from this level.
  int LastLevelUnlockASkin = 0;
  Data::CurrentGameplayMode CurrentGameplayMode = Data::CurrentGameplayMode::ClassicMode;
  bool IsDisableTutorial = false;
  bool IsUse0DayInterAdsCappingTime = false;
  /// One of the two level singletons, or null before the game scene.
  Gameplay::ILevelSystem* LevelSystem = nullptr;
  std::optional<::LevelSystem::MazeMode::MazeModeLevelData> CurrentMazeModeLevelData;
  std::optional<::LevelSystem::ParkingMode::ParkingModeLevelData> CurrentParkingModeLevelData;
  std::vector<engine::Ref<GamePlay::Elements::GameElement::TeleportElement>> TeleportGates;
  std::vector<std::string> MonsterIdInCurrentLevelList;
  /// Values of `MaxLevelUnlock` at which no interstitial and no offer interrupts a tutorial.
  std::vector<int> NotShowAdsAndOfferOnThisLevelInClassicMode{1, 3, 6, 11};
  std::vector<int> NotShowAdsAndOfferOnThisLevelInNewMode{1};

 private:
  void UpdateSkinStatus(Config::ShopItem& item);
  Config::ShopItem* RewardAfter(const Config::ShopItem& passed) const;
};

}  // namespace Data
