/*
 * Carries each job from a waiting list through a single running slot to a list of results, all
 * guarded by one mutex that is released during rasterising. Request fills the first list and wakes
 * the thread. TakeResult takes from the last, newest first, and returns at once when there is
 * nothing.
 */
#include "engine/draw/SvgWorker.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/draw/Svg.h"

namespace engine {

struct SvgWorker::State {
  void Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [&] { return !waiting.empty(); }) && !stop.stop_requested()) {
      Result result{std::move(waiting.back())};
      waiting.pop_back();
      // Set before the lock is released, so that Request and IsIdle still see a job that is in
      // neither list.
      running = result.job;
      lock.unlock();
      Log::Guarded("rasterising", [&] {
        result.bitmap = RasteriseSvg(result.job.picture, result.job.scale);
        if (result.job.transposed) result.bitmap = result.bitmap.Transposed();
      });
      lock.lock();
      running.reset();
      done.push_back(std::move(result));
    }
  }

  std::mutex mutex;
  std::condition_variable_any wake;
  std::vector<Job> waiting;
  std::optional<Job> running;
  std::vector<Result> done;
  // Declared last: it starts once the fields it uses exist, and is stopped and joined before they
  // are destroyed.
  std::jthread thread{[this](const std::stop_token& stop) { Work(stop); }};
};

SvgWorker::SvgWorker() : state_(std::make_unique<State>()) {}

SvgWorker::~SvgWorker() = default;

void SvgWorker::Request(const Job& job) {
  const std::scoped_lock lock(state_->mutex);
  if (state_->running == job || std::ranges::count(state_->done, job, &Result::job) > 0) return;
  std::erase_if(state_->waiting,
                [&](const Job& other) { return other.picture == job.picture && other.transposed == job.transposed; });
  state_->waiting.push_back(job);
  state_->wake.notify_one();
}

std::optional<SvgWorker::Result> SvgWorker::TakeResult() {
  const std::scoped_lock lock(state_->mutex);
  if (state_->done.empty()) return std::nullopt;
  Result result = std::move(state_->done.back());
  state_->done.pop_back();
  return result;
}

bool SvgWorker::IsIdle() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->waiting.empty() && !state_->running && state_->done.empty();
}

}  // namespace engine
