// The game's speed and thrift against fixed bars. Each bar is a ratio reported as a counter, measured within one run,
// so that the figures mean the same on a slow machine and a fast one. Nothing here asserts a time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "Scripts/Gameplay/Character/Player/Player.h"
#include "Scripts/Gameplay/DrawMechanic/DrawLine.h"
#include "bench/Allocations.h"
#include "bench/BenchGame.h"
#include "engine/draw/Camera.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SoftwareTarget.h"
#include "engine/scene/SceneTree.h"
#include "engine/touch/TouchInput.h"

namespace bench {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr double kFrameBudget = 1.0 / kFramesPerSecond;
constexpr int kWidth = 540;
constexpr int kHeight = 960;
/// How long a walker is timed before its level starts again: it is sure to be on its way all that time.
constexpr int kWalkingFrames = 60;
constexpr double kWalkerStartSeconds = 0.5;
/// A screen's buttons begin their pulses and shakes one by one, a second or three apart, each then repeating every few
/// seconds; the tweens and routines kept for reuse reach their most in use once all have overlapped, within this.
constexpr double kOpeningSeconds = 12;
/// The frames after a level is built or a screen opens that may still be doing the work.
constexpr int kOpeningFrames = 90;
constexpr double kLongestSettling = 30;
constexpr int kShortLine = 50;
constexpr int kLongLine = 5000;
constexpr int kLevelStarts = 500;
/// A level with no tutorial and room above the walker.
constexpr int kOpenLevel = 3;
constexpr int kWarmUpStarts = 50;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// The renderer that the window has, once it has made its pictures as the loading screen plays.
struct Screen {
  SoftwareTarget target;
  Renderer renderer{target, Renderer::Mode::Prompt};

  Screen() {
    renderer.PrepareAhead(kWidth, kHeight);
    // Pictures that stay put are asked for again at their own size after a few frames.
    for (double waited = 0;
         waited < kLongestSettling + kOpeningSeconds && (waited < kOpeningSeconds || !renderer.IsSettled());
         waited += kFrameBudget) {
      App().Frame();
      renderer.Draw(kWidth, kHeight);
    }
  }
  void Draw() { renderer.Draw(kWidth, kHeight); }
};

/// What any frame costs at least on the same target: a clear, and one full-screen picture blended over it.
struct Floor {
  Bitmap natural{kWidth, kHeight};
  Bitmap stretched{kWidth / 2, kHeight / 2};

  /// Half-transparent, and never of one colour, as a picture is.
  Floor() {
    constexpr Rgba kHalfOpaque = 0x80000000;
    constexpr Rgba kDarkest = 0x7f;
    for (Bitmap* bitmap : {&natural, &stretched}) {
      for (int y = 0; y < bitmap->Height(); ++y) {
        for (int x = 0; x < bitmap->Width(); ++x) {
          const auto channel = [&](int slope) { return static_cast<Rgba>(x * slope + y) & kDarkest; };
          bitmap->Row(y)[x] = kHalfOpaque | channel(1) | channel(3) << 8 | channel(5) << 16;
        }
      }
    }
  }
  static double Time(SoftwareTarget& target, const Bitmap& bitmap) {
    const Clock::time_point start = Clock::now();
    target.Begin(kWidth, kHeight);
    target.Draw(bitmap, {.source = {Vec2(0), bitmap.Size()}, .place = {{kWidth, 0}, {0, kHeight}, Vec2(0)}});
    benchmark::DoNotOptimize(target.Frame().Row(kHeight / 2)[kWidth / 2]);
    return Since(start);
  }
};

/// Times `frame`, and counts what it allocates on this thread.
template <class Frame>
double TimeFrame(Frame&& frame, std::int64_t& allocations) {
  const Allocations before = CountAllocations();
  const Clock::time_point start = Clock::now();
  frame();
  const double seconds = Since(start);
  allocations += (CountAllocations() - before).made;
  return seconds;
}

void ReportFrames(benchmark::State& state, double seconds, std::int64_t allocations) {
  const auto frames = static_cast<double>(state.iterations());
  state.counters["shareOf60HzFrame"] = seconds / frames / kFrameBudget;
  state.counters["allocationsPerFrame"] = static_cast<double>(allocations) / frames;
}

void GameFrameWalking(benchmark::State& state) {
  BenchGame game;
  // The busiest level whose solution's first stroke sets the walker going.
  int level = 0;
  const auto start = [&] {
    game.StartMazeLevel(level);
    game.DrawFirstStroke(level);
  };
  for (const int candidate : BenchGame::MazeLevelsBusiestFirst()) {
    level = candidate;
    start();
    const Vec2 from = Tree().Root().Find("player")->Position();
    game.Wait(kWalkerStartSeconds);
    if (Tree().Root().Find("player")->Position() != from) break;
    level = 0;
  }
  if (level == 0) return state.SkipWithError("no walker moves");
  start();
  double seconds = 0;
  std::int64_t allocations = 0;
  int frames = 0;
  for (auto _ : state) {
    if (++frames % kWalkingFrames == 0) {
      state.PauseTiming();
      start();
      state.ResumeTiming();
    }
    seconds += TimeFrame([] { App().Frame(); }, allocations);
  }
  state.counters["level"] = level;
  ReportFrames(state, seconds, allocations);
}
BENCHMARK(GameFrameWalking);

/// 0: the busiest level before a line is drawn; 1: the home screen; 2: minimised.
void GameFrameIdle(benchmark::State& state) {
  BenchGame game;
  if (state.range(0) == 0) game.StartMazeLevel(BenchGame::BusiestMazeLevel());
  if (state.range(0) == 2) App().SetPaused(true);
  game.Wait(kOpeningSeconds);
  double seconds = 0;
  std::int64_t allocations = 0;
  for (auto _ : state) seconds += TimeFrame([] { App().Frame(); }, allocations);
  ReportFrames(state, seconds, allocations);
}
BENCHMARK(GameFrameIdle)->ArgName("level0_home1_minimised2")->DenseRange(0, 2);

/// 0: the busiest level; 1: the shop; 2: the win popup.
void Drawing(benchmark::State& state) {
  BenchGame game;
  if (state.range(0) == 0) game.StartMazeLevel(BenchGame::BusiestMazeLevel());
  if (state.range(0) == 1) game.OpenScreen("ShopScreen", true);
  if (state.range(0) == 2) {
    game.StartMazeLevel(1);
    game.Win(1);
  }
  game.Wait(1);
  Screen screen;
  Floor floor;
  double drawing = 0;
  double natural = 0;
  double stretched = 0;
  std::int64_t allocations = 0;
  for (auto _ : state) {
    App().Frame();
    const double seconds = TimeFrame([&] { screen.Draw(); }, allocations);
    natural += Floor::Time(screen.target, floor.natural);
    stretched += Floor::Time(screen.target, floor.stretched);
    drawing += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["timesFloor"] = drawing / natural;
  state.counters["timesStretchedFloor"] = drawing / stretched;
  state.counters["allocationsPerDraw"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(Drawing)->ArgName("level0_shop1_win2")->DenseRange(0, 2)->UseManualTime();

/// The worst frame, drawing included, after 0: the play button builds a level; 1: the shop opens; 2: a level is won
/// and its popup opens; 3: the level list opens. Each time in a new run, where nothing has been opened before.
void WorstOpeningFrame(benchmark::State& state) {
  double worst = 0;
  double worstGame = 0;
  double worstDrawing = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<BenchGame>();
    auto screen = std::make_unique<Screen>();
    const auto frame = [&] {
      const Clock::time_point start = Clock::now();
      App().Frame();
      const double game = Since(start);
      screen->Draw();
      const double whole = Since(start);
      worstGame = std::max(worstGame, game);
      worstDrawing = std::max(worstDrawing, whole - game);
      return whole;
    };
    if (state.range(0) == 2) game->StartMazeLevel(1);
    state.ResumeTiming();
    double thisWorst = 0;
    // The frames of the tap itself count: the release is what builds the level or opens the screen.
    const auto tap = [&](const std::string& name) {
      for (const auto& [button, pixel] : game->Buttons()) {
        if (button != name) continue;
        App().Touches().Press(0, pixel);
        thisWorst = std::max(thisWorst, frame());
        App().Touches().Release(0);
        thisWorst = std::max(thisWorst, frame());
        return;
      }
      state.SkipWithError((name + " is not there").c_str());
    };
    if (state.range(0) == 0) tap("HomeScreen/playBtn");
    if (state.range(0) == 1) tap("HomeScreen/shopBtn");
    if (state.range(0) == 2) game->DrawFirstStroke(1);
    if (state.range(0) == 3) game->OpenScreen("LevelScreen", true);
    const auto popupShown = [] {
      const SceneObject* popup = Tree().Root().Find("WinPopup");
      return popup && popup->IsShown();
    };
    for (int i = 0; i < kLongestSettling * kFramesPerSecond && state.range(0) == 2 && !popupShown(); ++i) {
      thisWorst = std::max(thisWorst, frame());
    }
    for (int i = 0; i < kOpeningFrames; ++i) thisWorst = std::max(thisWorst, frame());
    state.SetIterationTime(thisWorst);
    worst = std::max(worst, thisWorst);
    state.PauseTiming();
    screen.reset();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["worstShareOf60HzFrame"] = worst / kFrameBudget;
  state.counters["worstGameShare"] = worstGame / kFrameBudget;
  state.counters["worstDrawingShare"] = worstDrawing / kFrameBudget;
}
BENCHMARK(WorstOpeningFrame)->ArgName("play0_shop1_win2_levels3")->DenseRange(0, 3)->UseManualTime()->Iterations(2);

/// One frame of a finger that adds a point to a line of 50 points, and to one of 5,000.
void AddingAPoint(benchmark::State& state) {
  BenchGame game;
  game.StartMazeLevel(kOpenLevel);
  game.Wait(1);
  const Ref<Camera> camera = Camera::Main();
  const SceneObject& walker = *Tree().Root().Find("player");
  const Vec2 player = walker.Position();
  const auto pixel = [&](Vec2 world) { return camera->WorldToScreen() * world; };
  game.Down(pixel(player));
  game.Move(pixel(player + Vec2(0, 0.2f)));
  auto* line = walker.Get<Gameplay::Character::Player::Player>()->movingLine->Object().Get<LineRenderer>();
  if (line->points.empty()) return state.SkipWithError("no line was drawn");
  // Back and forth across the board, ending where the finger is.
  const Vec2 end = line->points.back();
  const auto zigzag = [&](int count) {
    std::vector<Vec2> points(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      const float along = static_cast<float>(count - 1 - i) * 0.01f;
      points[static_cast<std::size_t>(i)] = end + Vec2(std::fmod(along, 2.f) - 1, std::floor(along / 2) * 0.02f);
    }
    points.back() = end;
    return points;
  };
  std::vector<Vec2> shortLine = zigzag(kShortLine);
  std::vector<Vec2> longLine = zigzag(kLongLine);
  const std::array<Vec2, 2> ahead{pixel(end + Vec2(0.1f, 0.2f)), pixel(end + Vec2(-0.1f, 0.2f))};
  std::array<double, 2> seconds{};
  std::int64_t allocations = 0;
  int added = 0;
  int turn = 0;
  for (auto _ : state) {
    const int which = turn++ % 2;
    std::swap(line->points, which == 0 ? shortLine : longLine);
    const std::size_t before = line->points.size();
    seconds[which] += TimeFrame([&] { game.Move(ahead[which]); }, allocations);
    if (line->points.size() > before) ++added, line->points.resize(before);
    std::swap(line->points, which == 0 ? shortLine : longLine);
  }
  state.counters["longOverShort"] = seconds[1] / seconds[0];
  state.counters["pointsAddedShare"] = static_cast<double>(added) / static_cast<double>(state.iterations());
  game.Up();
}
BENCHMARK(AddingAPoint);

/// What 500 level starts leave behind, after a few to warm up.
void LevelStarts(benchmark::State& state) {
  BenchGame game;
  const int levels = BenchGame::MazeLevelCount();
  // Each round ends on the first level, so that both are measured on the same board.
  const auto startAll = [&](int count) {
    for (int i = count - 1; i >= 0; --i) {
      game.StartMazeLevel(1 + i % levels);
      game.Wait(0.5);
    }
  };
  for (auto _ : state) {
    startAll(kWarmUpStarts);
    const std::int64_t resident = BenchGame::ResidentBytes();
    const std::int64_t objects = BenchGame::LiveObjects();
    const Allocations blocks = CountAllAllocations();
    startAll(kLevelStarts);
    state.counters["residentGrowthBytes"] = static_cast<double>(BenchGame::ResidentBytes() - resident);
    state.counters["objectGrowth"] = static_cast<double>(BenchGame::LiveObjects() - objects);
    state.counters["liveBlockGrowth"] = static_cast<double>((CountAllAllocations() - blocks).Live());
  }
}
BENCHMARK(LevelStarts)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench

BENCHMARK_MAIN();
