/*
 * Draws one page of levels and starts the one that is tapped. The levels handed to `BindData` are
 * kept, so that each showing can draw them again against the player's latest progress. One look is
 * chosen per level, and it decides the picture, the caption and whether the button can be pressed.
 */
#include "Scripts/UI/Screen/MainScreen/LevelScreen/TileLevel.h"

#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/Firebase/FirebaseLogManager.h"
#include "Scripts/UI/LevelEntry.h"
#include "Scripts/Utils/Pattern/Observer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UI::Screen::MainScreen::LevelScreen {

using namespace engine;
using Config::ConstSignalName;
using Data::UserLocalData;
using Utils::Pattern::Observer;

namespace {

constexpr int kLastRewardLevel = 36;

TileLevel::Look LookOf(const TileLevelData& level, int maxLevelUnlock) {
  using enum TileLevel::Look;
  if (level.levelID > maxLevelUnlock) {
    // Rewards are announced up to level 36 only; a locked level 46 looks like an ordinary or bonus
    // level.
    if (level.levelReward && level.levelID <= kLastRewardLevel) return Reward;
    return level.levelBonus ? LockedBonus : LockedNumber;
  }
  if (level.levelReward || !level.levelBonus) return Number;
  // A bonus level without a reward can be played only while it is the highest unlocked: bonus
  // level 12 is open while 12 is the highest, and becomes `PassedBonus` at 13.
  return level.levelID == maxLevelUnlock ? CurrentBonus : PassedBonus;
}

}  // namespace

void TileLevel::BindData(const std::vector<TileLevelData>& param) {
  tileLevelDatas_.insert(tileLevelDatas_.end(), param.begin(), param.end());
  Init(param);
}

void TileLevel::Init(const std::vector<TileLevelData>& model) {
  for (std::size_t i = 0; i < model.size(); ++i) {
    Button& button = *levelBtnList.at(i);
    button.Object().SetActive(true);
    // The number is captured by value, because `LevelScreen` clears the list it passed in after
    // binding.
    button.onClick.Set("open", [this, levelID = model[i].levelID] { OpenGameplayByLevel(levelID); });
    SetLevelIcon(button, model[i]);
  }
}

void TileLevel::SetLevelIcon(Button& btn, const TileLevelData& tileLvData) const {
  const int highest = UserLocalData::Instance().MaxLevelUnlock;
  const Look look = LookOf(tileLvData, highest);
  btn.SetInteractable(look == Look::Number || look == Look::CurrentBonus);

  // The value of `Look` serves as the child index, so the enum and the button's children must keep
  // the same order.
  SceneObject& shown = btn.Object().Child(static_cast<std::size_t>(look));
  for (const auto& child : btn.Object().Children()) child->SetActive(child.get() == &shown);
  if (look == Look::Number || look == Look::LockedNumber) {
    shown.Child(0).Get<Text>()->text = std::to_string(tileLvData.levelID);
  }
  if (look == Look::Number)
    shown.Get<Image>()->sprite = tileLvData.levelID == highest ? currentLevelSpt : passedLevelSpt;
}

void TileLevel::OpenGameplayByLevel(int levelID) {
  LevelEntry::ChooseMode(Data::CurrentGameplayMode::ClassicMode);
  UserLocalData::Instance().CurrentLevel = levelID;
  LevelEntry::BuildLevel();
  Managers::Firebase::FirebaseLogManager::Instance().LogLevelStart();
  LevelEntry::ShowInGameScreen();
  HideArrowForTut10();
}

void TileLevel::AssignTutSignal() {
  Observer::Instance().AddObserver(ConstSignalName::ShowArrowTutorialLevel10Signal,
                                   {this, &TileLevel::ShowArrowForTut10});
}

void TileLevel::OnDestroy() {
  // Runs for every tile, although `LevelScreen` subscribes only the first, so removing an observer
  // that was never added has to be harmless.
  Observer::Instance().RemoveObserver(ConstSignalName::ShowArrowTutorialLevel10Signal,
                                      {this, &TileLevel::ShowArrowForTut10});
}

void TileLevel::ShowArrowForTut10() { arrowForTut10->SetActive(true); }

void TileLevel::HideArrowForTut10() { arrowForTut10->SetActive(false); }

}  // namespace UI::Screen::MainScreen::LevelScreen
