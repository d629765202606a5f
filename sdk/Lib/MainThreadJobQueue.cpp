/*
 * Keeps a queue of jobs that AddJob and Enqueue fill and RunNext empties, one job a call.
 * producers_ is held for a whole posting call, jobsLock_ only while the deque is touched. A job
 * taken from the queue runs with neither lock held by RunNext, so it may post more jobs.
 */
#include "sdk/Lib/MainThreadJobQueue.h"

#include "engine/scene/SceneTree.h"
#include "sdk/Lib/SdkLog.h"

namespace ZIRK {
namespace {

using namespace engine;

struct LiveQueue {
  Ref<MainThreadJobQueue> _wkr;
};

}  // namespace

MainThreadJobQueue& MainThreadJobQueue::wkr() {
  Ref<MainThreadJobQueue>& live = App().Shared<LiveQueue>()._wkr;
  if (!live) {
    SdkLog::Warning("==> Creating the object of the main-thread job queue <==");
    live = Tree().Root().AddChild("MainThreadJobQueue").Add<MainThreadJobQueue>();
  }
  return *live;
}

void MainThreadJobQueue::AddJob(std::initializer_list<Job> actions) {
  const std::lock_guard lock(producers_);
  for (const Job& action : actions) {
    if (App().TimeScale() != 0) {
      Append(action);
    } else if (action) {
      action();
    }
  }
}

void MainThreadJobQueue::Enqueue(Job action) {
  const std::lock_guard lock(producers_);
  Append(std::move(action));
}

void MainThreadJobQueue::OnCreate() {
  Ref<MainThreadJobQueue>& live = App().Shared<LiveQueue>()._wkr;
  // A second queue removes only its own component and leaves the object it sits on.
  if (live && live.Get() != this) return DestroyComponent();
  live = this;
  Object().KeepAcrossScenes();
}

void MainThreadJobQueue::OnDestroy() {
  // Jobs still waiting are run, not dropped, including those that these jobs add meanwhile.
  while (RunNext()) {
  }
}

void MainThreadJobQueue::Append(Job action) {
  const std::lock_guard lock(jobsLock_);
  jobs.push_back(std::move(action));
}

std::optional<MainThreadJobQueue::Job> MainThreadJobQueue::TakeNext() {
  const std::lock_guard lock(jobsLock_);
  if (jobs.empty()) return std::nullopt;
  Job next = std::move(jobs.front());
  jobs.pop_front();
  return next;
}

bool MainThreadJobQueue::RunNext() {
  const std::optional<Job> next = TakeNext();
  if (!next) return false;
  // A std::exception from one job is logged, so the jobs behind it still get their turn.
  try {
    if (*next) (*next)();
  } catch (const std::exception& error) {
    SdkLog::Error("==>: {}<==", error.what());
  }
  return true;
}

}  // namespace ZIRK
