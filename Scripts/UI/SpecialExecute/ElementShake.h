#pragma once

#include "Scripts/UI/SpecialExecute/StaggeredEffect.h"

namespace UI::SpecialExecute {

/// Makes each element of its list wobble to one side, to the other and back every few seconds.
class ElementShake : public StaggeredEffect {
 public:
  Elements elementShakeList;
  /// In degrees.
  float rotateRight = 0;
  float rotateLeft = 0;

  /// Ignores one that is listed already.
  void AddItemToShakeList(engine::SceneObject& item);
  static void RotateToDefault(engine::SceneObject& obj);

 protected:
  const Elements& List() const override { return elementShakeList; }
  void Move(engine::SceneObject& element) const override;
  engine::RoutineHandle& Starter() override { return startAllSkakingExecuteCoroutine; }
  Routines& ElementRoutines() override { return smallShakeCoroutineList; }

 private:
  engine::RoutineHandle startAllSkakingExecuteCoroutine;
  Routines smallShakeCoroutineList;
};

}  // namespace UI::SpecialExecute
