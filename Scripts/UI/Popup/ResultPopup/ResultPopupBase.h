#pragma once

#include <map>
#include <string>
#include <vector>

#include "Scripts/UI/NewMode/NewModeButton.h"
#include "Scripts/UI/Popup/ResultPopup/ProgressOnResultPopup.h"
#include "Scripts/UI/SpecialExecute/ElementScale.h"
#include "Scripts/UI/UIBase.h"
#include "engine/skeleton/SkeletonView.h"

namespace UI::Popup::ResultPopup {

/// What the win and lose popups share: the characters of the level just played, and the ways on from it.
class ResultPopupBase : public UIBase {
 public:
  engine::Ref<engine::Button> homeBtn;
  engine::Ref<engine::Button> shopBtn;
  engine::Ref<ProgressOnResultPopup> progressOnResultPopup;
  engine::Ref<SpecialExecute::ElementScale> elementScale;
  engine::Ref<NewMode::NewModeButton> newModeButton;
  engine::Ref<engine::SkeletonView> mazeSkeleton;
  /// The two stand at the same distance on either side of their parent's middle.
  engine::Ref<engine::SkeletonView> parkingChar1Skeleton;
  engine::Ref<engine::SkeletonView> parkingChar2Skeleton;
  /// The skeletons' resource paths, parallel to `skinIDs`.
  std::vector<std::string> skinAssets;
  std::vector<std::string> skinIDs;

 protected:
  void OnCreate() override;

  static bool IsNewMode();
  static void ClearLevel();
  /// The maze character or the level's first two monsters, each from the start of its animation.
  void ShowCharacters();
  /// The new-mode button and the progress bar belong to the classic mode.
  void ShowClassicExtras(bool shown);
  static void ShowInterstitial();
  /// The frontier moves only when its own level is passed, and never beyond the table.
  static void AdvanceClassicLevel();
  /// Once the new mode's last level is passed, stays on that level, opens the home screen and returns true.
  static bool GoHomeAfterLastNewModeLevel();
  static void LogLevelStart();
  /// Builds the level of the present counters and opens the in-game screen, which hides the popup.
  static void StartLevel();
  static void OpenShop();
  static void OpenHome();

  /// False while the progress bar or the unlock-skin popup blocks the buttons.
  bool canClosePopup = true;

 private:
  void ShowMonster(engine::SkeletonView& view, std::size_t index);

  std::map<std::string, std::string> skinDictionary;
};

}  // namespace UI::Popup::ResultPopup
