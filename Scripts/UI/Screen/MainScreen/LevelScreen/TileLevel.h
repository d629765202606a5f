#pragma once

#include <vector>

#include "Scripts/UI/UIBase.h"

namespace UI::Screen::MainScreen::LevelScreen {

/// One level of the list.
struct TileLevelData {
  int levelID = 0;
  bool levelReward = false;
  bool levelBonus = false;
  /// The index of the tile that holds it.
  int pageCount = 0;
};

/// One page of the level list.
class TileLevel : public UIBase {
 public:
  static constexpr std::size_t kLevelsPerTile = 17;
  /// The children of a level's button, of which one is shown. The first two hold the number as their first child.
  enum class Look { Number, LockedNumber, Reward, CurrentBonus, LockedBonus, PassedBonus };

  std::vector<engine::Ref<engine::Button>> levelBtnList;
  engine::Ref<engine::SceneObject> arrowForTut10;
  /// The pictures of `Look::Number` for the highest unlocked level and for those before it.
  engine::Picture currentLevelSpt;
  engine::Picture passedLevelSpt;

  void BindData(const std::vector<TileLevelData>& param);
  /// Brings the buttons up to date with the player's progress.
  void Init(const std::vector<TileLevelData>& model);
  void SetLevelIcon(engine::Button& btn, const TileLevelData& tileLvData) const;
  void OpenGameplayByLevel(int levelID);

  /// Makes this the tile whose arrow the tutorial shows.
  void AssignTutSignal();
  void ShowArrowForTut10();
  void HideArrowForTut10();

 protected:
  void OnShow() override { Init(tileLevelDatas_); }
  void OnHide() override { HideArrowForTut10(); }
  void OnDestroy() override;

 private:
  std::vector<TileLevelData> tileLevelDatas_;
};

}  // namespace UI::Screen::MainScreen::LevelScreen
