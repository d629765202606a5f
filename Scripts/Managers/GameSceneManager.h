#pragma once

#include <functional>

#include "Scripts/Gameplay/DrawMechanic/DrawerController.h"
#include "Scripts/Gameplay/DrawMechanic/NewModerawerController.h"
#include "Scripts/Signals/Signals.h"

namespace Managers {

/// Conducts the game scene: it opens the first screen, starts every level, hands the finger to the mode's controller,
/// counts the monsters, and follows the end of a level with its popup.
class GameSceneManager : public engine::Component {
 public:
  engine::Ref<Utils::InputSystem> inputSystem;
  engine::Ref<Gameplay::DrawMechanic::DrawerController> classicDrawerController;
  engine::Ref<Gameplay::DrawMechanic::NewModerawerController> newModerawerController;
  /// The checkered yard, shown in the new mode only.
  engine::Ref<engine::SceneObject> caroBackground;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void OnLoadingDone();
  void OpenFirstScreen();
  engine::Routine WaitTilDoneFirebaseFetchToDoAction(std::function<void()> act);
  /// Decides on the banners.
  engine::Routine WaitTilDoneFirebaseFetch();

  void InitLevel();
  void MonsterCount();
  void CheckIfAllMonsterTargetedDoor();
  void HandleNewModeGameplayResult(const Signals::MonsterGetItemToDoorResultSignal& result);
  void OnGameDoneAction();
  engine::Routine WaitBeforeShowResultPopup();

  engine::Ref<Gameplay::DrawMechanic::IDrawerController> currentDrawController_;
  bool isDoneLevel_ = false;
  /// Monsters that still lack a line.
  int numOfMonster_ = 0;
  /// Monsters that have yet to arrive.
  int signalCount_ = 0;
  /// Monsters that have yet to succeed.
  int succeedMonsterCount_ = 0;
};

}  // namespace Managers
