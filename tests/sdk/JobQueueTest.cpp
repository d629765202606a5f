/*
 * Tests the queue that brings jobs from other threads to the main loop. Normally it runs one job a
 * frame in the order of posting, and what is left runs when the application is destroyed. At time
 * scale zero AddJob runs the jobs itself before it returns, so their exceptions reach the caller
 * instead of the log.
 */
#include <thread>

#include "sdk/Lib/MainThreadJobQueue.h"
#include "tests/support/SdkRun.h"

namespace {

using namespace engine;
using ZIRK::MainThreadJobQueue;

class JobQueue : public testing_support::SdkRun {
 protected:
  void SetUp() override { Prepare(); }
  static MainThreadJobQueue& Queue() { return MainThreadJobQueue::wkr(); }
  MainThreadJobQueue::Job Write(char mark) {
    return [this, mark] { ran += mark; };
  }
  std::string ran;
};

TEST_F(JobQueue, RunsOneJobAFrameAndTheRestWhenDestroyed) {
  Queue().AddJob({Write('a'), [] { throw std::runtime_error("oops"); }, nullptr, Write('b'), Write('c'), Write('d')});
  // Each entry uses up a frame, even the throwing and the null one: frame 1 runs a, frames 2 and 3
  // add nothing, frame 4 runs b. That leaves c and d for the destruction.
  for (const char* expected : {"a", "a", "a", "ab"}) {
    Frames(1);
    EXPECT_EQ(ran, expected);
  }
  EXPECT_TRUE(Logged("[Pellor3rdLib]==>: oops<=="));
  application.reset();
  EXPECT_EQ(ran, "abcd");
}

TEST_F(JobQueue, AtTimeScaleZeroJobsRunAtOnceAndMayPostMore) {
  App().SetTimeScale(0);
  // The inner job runs inside the outer one, before b.
  Queue().AddJob({nullptr, [&] { Queue().AddJob(Write('a')); }, Write('b')});
  EXPECT_EQ(ran, "ab");
  EXPECT_THROW(Queue().AddJob({[] { throw std::runtime_error("oops"); }, Write('c')}), std::runtime_error);
  EXPECT_EQ(ran, "ab");
}

TEST_F(JobQueue, ManyThreadsLoseAndReorderNothing) {
  constexpr int kThreads = 8;
  constexpr int kPairs = 500;
  std::vector<std::pair<int, int>> done;
  // Reaches for the queue on the main thread first, so that none of the threads is the one to
  // create it.
  Queue();
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&done, thread] {
      const auto job = [&](int number) { return [&done, thread, number] { done.emplace_back(thread, number); }; };
      for (int pair = 0; pair < kPairs; ++pair) Queue().AddJob({job(2 * pair), job(2 * pair + 1)});
    });
  }
  // These frames run while the threads are still posting, so adding and running overlap. Clearing
  // the vector then joins the threads, and 8000 more frames are enough for all 8000 jobs at one a
  // frame.
  Frames(kThreads * kPairs);
  threads.clear();
  Frames(2 * kThreads * kPairs);

  ASSERT_EQ(std::ssize(done), 2 * kThreads * kPairs);
  std::vector<int> next(kThreads);
  for (std::size_t i = 0; i < done.size(); ++i) {
    const auto [thread, number] = done[i];
    ASSERT_EQ(number, next[thread]++);
    // Every call posts two jobs, so positions 0 and 1, 2 and 3 and so on must belong to one
    // thread; i ^ 1 gives the other half of a pair.
    ASSERT_EQ(thread, done[i ^ 1].first) << "the jobs of one call were parted";
  }
}

}  // namespace
