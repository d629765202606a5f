#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

struct RoutineState {
  Routine routine;
  /// Null for a routine of the application. An owner stops its routines before it is freed.
  const Component* owner = nullptr;
  std::coroutine_handle<> waiter;
  std::optional<Wait> wait;
  std::int64_t waitingSince = 0;
  double secondsWaited = 0;
  bool ended = false;
};

/// Resumes the started routines in the order of their starts. A stopped one is only marked, and is freed at the end of
/// the frame, when it can't be running.
class RoutineRunner {
 public:
  RoutineHandle Start(Routine routine, const Component* owner);
  void StopAllOf(const Component& owner);

  void Run();
  void RunEndOfFrame();
  void Clear();

 private:
  static bool MayRun(const RoutineState& state);
  static bool WaitIsOver(RoutineState& state);
  static void Resume(RoutineState& state);

  std::vector<std::shared_ptr<RoutineState>> states_;
};

}  // namespace engine
