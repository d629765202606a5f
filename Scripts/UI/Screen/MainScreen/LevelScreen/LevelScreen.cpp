/*
 * Builds the level list as tiles of up to 17 levels, and starts a tutorial once after a certain
 * win. The tiles are filled in one pass over the level table, and each then follows the player's
 * progress by itself. Hiding the screen stops the tutorial for good, since its flag stays set.
 */
#include "Scripts/UI/Screen/MainScreen/LevelScreen/LevelScreen.h"

#include "Scripts/CSVData/MazeGameplayLevelCsv.h"
#include "Scripts/Config/ConstUIScreenName.h"
#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/UIManager.h"
#include "Scripts/UI/Screen/MainScreen/LevelScreen/TileLevel.h"

namespace UI::Screen::MainScreen::LevelScreen {

using namespace Data;

namespace {

// Reward levels are those whose number ends in 6: 6, 16, 26 and so on.
constexpr int kFirstRewardLevel = 6;
constexpr int kLevelsBetweenRewards = 10;
constexpr int kTutorialLevel = 11;

}  // namespace

// The tiles are built once, from the table as it stands when the screen is first shown.
void LevelScreen::OnStart() {
  OnClick(backBtn, &LevelScreen::OnBackBtn);
  InitLevelTile();
}

void LevelScreen::OnShow() {
  const auto& state = CacheGameStateData::Instance();
  const bool justWonLevel10 = !state.IsNewMode() && state.CurrentGameState == GameState::Win &&
                              UserLocalData::Instance().CurrentLevel == kTutorialLevel;
  // The flag is exchanged only when the first test holds, so other showings do not use the
  // tutorial up.
  if (justWonLevel10 && !std::exchange(havePlayTutorial10_, true)) {
    tutCoroutine_ = StartRoutine(tutorialLevel10->ShowTutorial());
  }
}

void LevelScreen::InitLevelTile() {
  for (const auto& child : levelContainer->Children()) child->Destroy();
  const auto& records = CSVData::MazeGameplayLevelCsv::mazeGameplayLevelRecords();
  std::vector<TileLevelData> batch;
  int pageCount = 0;
  for (const auto& record : records) {
    batch.push_back({.levelID = record.idIndex,
                     .levelReward = record.idIndex % kLevelsBetweenRewards == kFirstRewardLevel,
                     .levelBonus = record.bonus == "TRUE",
                     .pageCount = pageCount});
    // A tile is made once 17 levels are gathered or the table ends, so 40 records give tiles of
    // 17, 17 and 6. The end is told by address, so `record` must stay a reference.
    if (batch.size() < TileLevel::kLevelsPerTile && &record != &records.back()) continue;
    const engine::Ref tile = levelContainer->AddChild("TileLevel", tileLevelPrefab).Get<TileLevel>();
    if (pageCount == 0) tile->AssignTutSignal();
    tile->BindData(batch);
    batch.clear();
    ++pageCount;
  }
}

void LevelScreen::OnBackBtn() {
  Managers::UIManager::Instance().OpenScreen(Config::ConstUIScreenName::HomeScreenName, true);
}

}  // namespace UI::Screen::MainScreen::LevelScreen
