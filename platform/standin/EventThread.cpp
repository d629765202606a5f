/*
 * Runs posted actions on a worker thread. `Post` files them by due time in `waiting_`; before each
 * frame the due ones move to `due_` under the mutex, and the worker takes them as a batch. The
 * application's hooks hold the worker weakly, so they do nothing once it is gone.
 */
#include "platform/standin/EventThread.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Application.h"

namespace platform {

using namespace engine;

class EventThread::Worker {
 public:
  void Schedule(double dueTime, std::function<void()> action) { waiting_.emplace(dueTime, std::move(action)); }

  void HandOverWhatIsDue() {
    // Includes what is due exactly now; entries with equal times keep their order of insertion.
    const auto notDue = waiting_.upper_bound(App().RealTime());
    if (notDue == waiting_.begin()) return;
    std::unique_lock lock(mutex_);
    for (auto entry = waiting_.begin(); entry != notDue; ++entry) due_.push_back(std::move(entry->second));
    waiting_.erase(waiting_.begin(), notDue);
    changed_.notify_all();
    // `due_` is empty as soon as a batch is taken, so `busy_` is needed to tell that it has also
    // finished.
    if (App().HasVirtualClock()) changed_.wait(lock, [this] { return stopping_ || (due_.empty() && !busy_); });
  }

  void Stop() {
    // The destructor may come after the application's close has already joined the thread.
    if (!thread_.joinable()) return;
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    while (true) {
      changed_.wait(lock, [this] { return stopping_ || !due_.empty(); });
      // Reached only when stopping, so actions already handed over still run first.
      if (due_.empty()) return;
      const auto batch = std::exchange(due_, {});
      busy_ = true;
      lock.unlock();
      for (const auto& action : batch) Log::Guarded("a stand-in's callback", action);
      lock.lock();
      busy_ = false;
      changed_.notify_all();
    }
  }

  /// Only the main thread touches this one.
  std::multimap<double, std::function<void()>> waiting_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> due_;
  bool busy_ = false;
  bool stopping_ = false;
  // Declared last, because `Run` uses the members above as soon as the thread starts.
  std::thread thread_{[this] { Run(); }};
};

EventThread::EventThread() : worker_(std::make_shared<Worker>()) {
  const std::weak_ptr<Worker> weak = worker_;
  App().beforeFrame.Add([weak] {
    if (const auto worker = weak.lock()) worker->HandOverWhatIsDue();
  });
  App().beforeClose.Add([weak] {
    if (const auto worker = weak.lock()) worker->Stop();
  });
}

EventThread::~EventThread() { worker_->Stop(); }

void EventThread::Post(std::function<void()> action, float delaySeconds) {
  worker_->Schedule(App().RealTime() + delaySeconds, std::move(action));
}

}  // namespace platform
