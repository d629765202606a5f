/*
 * Each showing runs one starter routine, which waits and then launches a repeating routine per
 * listed element, with random gaps of one to three seconds between them. Hiding stops the starter
 * and the element routines.
 */
#include "Scripts/UI/SpecialExecute/StaggeredEffect.h"

#include "engine/core/Application.h"

namespace UI::SpecialExecute {

using namespace engine;

namespace {

constexpr float kShortestGap = 1;
constexpr float kLongestGap = 3;

}  // namespace

void StaggeredEffect::OnShow() {
  // Drops the handles of the last showing, which would otherwise pile up.
  ElementRoutines().clear();
  Starter() = StartRoutine(StartOneByOne());
}

void StaggeredEffect::StopEveryRoutine() {
  Starter().Stop();
  for (RoutineHandle& routine : ElementRoutines()) routine.Stop();
}

Routine StaggeredEffect::StartOneByOne() {
  co_await Seconds(BeginWait);
  // By index, because the list may grow during the waits.
  for (std::size_t i = 0; i < List().size(); ++i) {
    ElementRoutines().push_back(StartRoutine(Repeat(List()[i])));
    co_await Seconds(App().CosmeticRng().Range(kShortestGap, kLongestGap));
  }
}

// Holds its own Ref, because the list may reallocate as it grows, and ends once that Ref is empty.
Routine StaggeredEffect::Repeat(Ref<SceneObject> element) {
  while (element) {
    Move(*element);
    co_await Seconds(repeatingWait);
  }
}

}  // namespace UI::SpecialExecute
