#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"

namespace platform {

/// The thread on which a stand-in calls back. On a virtual clock each frame waits for it, so that a run repeats
/// exactly. It ends when the application closes, and drops what is not yet due.
class EventThread {
 public:
  EventThread();
  ~EventThread();

  /// Called on the main thread. Actions that fall due together run in the order they were posted.
  void Post(std::function<void()> action, float delaySeconds = 0);
  /// Raises the event for the handlers that it has now.
  template <class... Args>
  void Raise(const engine::Event<Args...>& event, Args... args) {
    Post([=] { event.Raise(args...); });
  }

 private:
  class Worker;
  std::shared_ptr<Worker> worker_;
};

}  // namespace platform
