#pragma once

#include "Scripts/UI/SpecialExecute/StaggeredEffect.h"

namespace UI::SpecialExecute {

/// Makes each element of its list grow and shrink back every few seconds.
class ElementScale : public StaggeredEffect {
 public:
  Elements elementScaleList;
  float zoomInSize = 1;
  float zoomOutSize = 1;

  /// Until the next showing. A pulse under way runs to its end.
  void StopAllCoroutines() { StopEveryRoutine(); }

 protected:
  const Elements& List() const override { return elementScaleList; }
  void Move(engine::SceneObject& element) const override;
  engine::RoutineHandle& Starter() override { return startAllScaleExecuteCoroutine; }
  Routines& ElementRoutines() override { return smallScaleCoroutineList; }

 private:
  engine::RoutineHandle startAllScaleExecuteCoroutine;
  Routines smallScaleCoroutineList;
};

}  // namespace UI::SpecialExecute
