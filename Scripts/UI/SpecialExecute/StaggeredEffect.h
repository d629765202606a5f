#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace UI::SpecialExecute {

/// Moves each element of a list again and again while its own object is shown, starting them one after another so
/// that they never move in step.
class StaggeredEffect : public engine::Component {
 public:
  static constexpr float BeginWait = 1.5f;

  /// Seconds from one move of an element to its next.
  float repeatingWait = 3;

 protected:
  using Elements = std::vector<engine::Ref<engine::SceneObject>>;
  using Routines = std::vector<engine::RoutineHandle>;

  virtual const Elements& List() const = 0;
  virtual void Move(engine::SceneObject& element) const = 0;
  /// Where each effect keeps the handle of the routine that starts the elements, and those of the elements' routines.
  virtual engine::RoutineHandle& Starter() = 0;
  virtual Routines& ElementRoutines() = 0;
  void OnShow() override;
  void OnHide() override { StopEveryRoutine(); }
  void StopEveryRoutine();

 private:
  engine::Routine StartOneByOne();
  engine::Routine Repeat(engine::Ref<engine::SceneObject> element);
};

}  // namespace UI::SpecialExecute
