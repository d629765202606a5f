#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <optional>

#include "engine/scene/Component.h"

namespace ZIRK {

/// Takes actions from any thread and runs them on the main thread in the order they came, one a frame.
class MainThreadJobQueue : public engine::Component {
 public:
  using Job = std::function<void()>;

  /// The one queue. The first call, which makes it, is made on the main thread.
  static MainThreadJobQueue& wkr();

  /// While the time scale is 0 the actions run at once instead, unguarded, on the calling thread.
  void AddJob(std::initializer_list<Job> actions);
  void AddJob(Job action) { AddJob({std::move(action)}); }
  /// Queues the action whatever the time scale: for a network's thread, which must never touch the scene.
  void Enqueue(Job action);

 protected:
  void OnCreate() override;
  void OnFrame() override { RunNext(); }
  void OnDestroy() override;

 private:
  void Append(Job action);
  std::optional<Job> TakeNext();
  /// False if there was nothing to take.
  bool RunNext();

  /// Keeps the actions of one call together. Recursive, since an action that runs at once may post another.
  std::recursive_mutex producers_;
  std::mutex jobsLock_;
  std::deque<Job> jobs;
};

}  // namespace ZIRK
