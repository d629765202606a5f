#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {

class KeyValueStore;
class Mixer;
class Physics;
class Resources;
class RoutineRunner;
class SceneTree;
class TouchInput;
class TweenRunner;
class UiEvents;

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.f / kFramesPerSecond;

/// The screen that the game sees. Its pixels count from the top-left.
struct Screen {
  int width = 1080;
  int height = 1920;
  float dpi = 480;

  Vec2 Size() const { return {width, height}; }
};

enum class SoundOutput { None, Device, Loopback };

struct ApplicationOptions {
  std::string dataDir;
  /// Searched in order.
  std::vector<std::string> assetDirs;
  Screen screen;
  std::uint64_t seed = 1;
  /// Starts a virtual clock that moves with the frames. Without it the time of day is the machine's.
  std::optional<DateTime> clock;
  SoundOutput sound = SoundOutput::None;
};

/// One run. It owns the scene tree, the clocks, the random source, the services and every singleton, so that nothing
/// is left for the next run in the same process. Only one exists at a time; `App()` finds it.
class Application {
 public:
  /// Throws, with a line fit for the user, when the data folder is unusable.
  explicit Application(ApplicationOptions options);
  ~Application();

  /// Runs one game frame.
  void Frame();
  /// Minimised: only the time of day moves, and nothing is heard.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  void SetFocus(bool focused);
  /// Tells every component that the run ends. Does nothing the second time.
  void Quit();
  /// Something of the system covers the game, as a full-screen advert does. The game is told that it is paused, and
  /// only what lies under `SceneTree::SystemLayer` runs and takes touches. Each `Suspend` needs one `Resume`.
  void Suspend();
  void Resume();
  bool IsSuspended() const { return suspensions_ > 0; }
  /// True while the run is being taken apart.
  bool IsClosing() const { return closing_; }

  /// Raised before every frame, also while paused or suspended.
  Event<> beforeFrame;
  /// Raised before anything is taken apart: the moment to end threads.
  Event<> beforeClose;

  /// Any thread may read the time scale.
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }
  float DeltaTime() const { return kFrameSeconds * timeScale_; }
  /// Scaled seconds that the game has run.
  double Time() const { return time_; }
  /// Seconds since the run began, pauses included, counted in frames.
  double RealTime() const { return static_cast<double>(frame_) / kFramesPerSecond; }
  std::int64_t FrameCount() const { return frame_; }
  DateTime Now() const;
  bool HasVirtualClock() const { return options_.clock.has_value(); }
  /// Moves the time of day, as a user who sets the device's clock does.
  void ShiftClock(double seconds) { clockShift_ += seconds; }
  bool IsMainThread() const;

  const Screen& GetScreen() const { return options_.screen; }
  /// The path of a file in the data folder.
  std::string DataFile(const std::string& name) const { return options_.dataDir + "/" + name; }
  Random& Rng() { return random_; }
  /// For what is only seen, so that a change of looks never changes what happens.
  Random& CosmeticRng() { return cosmeticRandom_; }

  SceneTree& Tree() { return *tree_; }
  Resources& Assets() { return *resources_; }
  KeyValueStore& Store() { return *store_; }
  TouchInput& Touches() { return *touches_; }
  UiEvents& Ui() { return *ui_; }
  Physics& World() { return *physics_; }
  Mixer& Sound() { return *mixer_; }
  RoutineRunner& Routines() { return *routines_; }
  TweenRunner& Tweens() { return *tweens_; }

  /// Makes `instance` this run's one `T`. Services, singletons and class-level state all live here, never in statics.
  /// They are set on the main thread, may then be read by any, and are freed after the tree, the newest first.
  template <class T>
  T& Provide(std::shared_ptr<T> instance) {
    T& provided = *instance;
    Keep(SlotOf<T>(), std::move(instance));
    return provided;
  }
  /// This run's `T`, or null.
  template <class T>
  T* Find() const {
    return static_cast<T*>(slots_[SlotOf<T>()].get());
  }
  /// This run's `T`, which must have been provided.
  template <class T>
  T& Service() const {
    if (T* found = Find<T>()) return *found;
    throw std::logic_error(std::string("no service ") + typeid(T).name());
  }
  /// This run's `T`, made on first use.
  template <class T>
  T& Shared() {
    T* found = Find<T>();
    return found ? *found : Provide(std::make_shared<T>());
  }

 private:
  static constexpr std::size_t kSlotCount = 256;
  static std::size_t NewSlot();
  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NewSlot();
    return slot;
  }
  void Keep(std::size_t slot, std::shared_ptr<void> instance);
  void AnnouncePause();

  ApplicationOptions options_;
  Random random_;
  Random cosmeticRandom_;
  std::atomic<float> timeScale_ = 1;
  std::atomic<std::int64_t> frame_ = 0;
  double time_ = 0;
  double clockShift_ = 0;
  int suspensions_ = 0;
  bool paused_ = false;
  bool announcedPause_ = false;
  bool quit_ = false;
  bool closing_ = false;

  std::unique_ptr<Resources> resources_;
  std::unique_ptr<KeyValueStore> store_;
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<TouchInput> touches_;
  std::unique_ptr<UiEvents> ui_;
  std::unique_ptr<RoutineRunner> routines_;
  std::unique_ptr<TweenRunner> tweens_;
  std::unique_ptr<SceneTree> tree_;
  std::array<std::shared_ptr<void>, kSlotCount> slots_;
  std::vector<std::size_t> slotOrder_;
};

/// The run in progress.
Application& App();

}  // namespace engine
