/*
 * Runs one game process-wide: the constructor builds the engine parts and then publishes the
 * object through `App()`, `Frame` drives them in a fixed order, and the destructor takes them
 * apart while `App()` still answers. Pausing and suspending are separate states, which
 * `AnnouncePause` merges into one signal for the mixer and the tree. Services sit in numbered
 * slots, and `slotOrder_` remembers the order in which they came.
 */
#include "engine/core/Application.h"

#include <filesystem>
#include <thread>

#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/SceneTree.h"
#include "engine/sound/Mixer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/touch/TouchInput.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiEvents.h"

namespace engine {
namespace {

Application* current = nullptr;
std::thread::id mainThread;

}  // namespace

Application& App() {
  if (!current) throw std::logic_error("no application is running");
  return *current;
}

Application::Application(ApplicationOptions options)
    : options_(std::move(options)), random_(options_.seed), cosmeticRandom_(~options_.seed) {
  if (current) throw std::logic_error("an application is already running");
  std::error_code error;
  std::filesystem::create_directories(options_.dataDir, error);
  if (error) throw std::runtime_error("can't use the data folder " + options_.dataDir + ": " + error.message());
  Log::Open(DataFile("game.log"));

  resources_ = std::make_unique<Resources>(options_.assetDirs);
  store_ = std::make_unique<KeyValueStore>(DataFile("prefs.json"));
  mixer_ = std::make_unique<Mixer>(options_.sound);
  physics_ = std::make_unique<Physics>();
  touches_ = std::make_unique<TouchInput>();
  ui_ = std::make_unique<UiEvents>();
  routines_ = std::make_unique<RoutineRunner>();
  tweens_ = std::make_unique<TweenRunner>();
  tree_ = std::make_unique<SceneTree>();
  mainThread = std::this_thread::get_id();
  // Set last, so a constructor that throws leaves `current` null and another run can be tried.
  current = this;
}

Application::~Application() {
  closing_ = true;
  beforeClose.Raise();
  tree_->Clear();
  routines_->Clear();
  while (!slotOrder_.empty()) {
    // Moving the pointer out empties the slot before the instance dies at the end of this pass, so
    // its destructor can still find older services but not itself.
    const std::shared_ptr<void> instance = std::move(slots_[slotOrder_.back()]);
    slotOrder_.pop_back();
  }
  tree_.reset();
  current = nullptr;
  Log::Close();
}

void Application::Frame() {
  beforeFrame.Raise();
  // Counted before the pause check, so `RealTime` moves on while paused: 60 paused frames add one
  // second to it and none to `Time`.
  ++frame_;
  if (paused_) return;

  touches_->BeginFrame(IsSuspended());
  ui_->Dispatch();
  tree_->RunStarts();
  if (!IsSuspended()) {
    time_ += DeltaTime();
    physics_->Advance(DeltaTime());
  }
  tree_->RunFrames();
  routines_->Run();
  tweens_->Run();
  tree_->RunAnimations();
  routines_->RunEndOfFrame();
  tree_->EndFrame();
}

void Application::SetPaused(bool paused) {
  paused_ = paused;
  if (paused) touches_->CancelAll();
  AnnouncePause();
}

void Application::SetFocus(bool focused) { tree_->AnnounceFocus(focused); }

void Application::Quit() {
  if (!std::exchange(quit_, true)) tree_->AnnounceQuit();
}

void Application::Suspend() {
  ++suspensions_;
  AnnouncePause();
}

void Application::Resume() {
  if (suspensions_ > 0) --suspensions_;
  AnnouncePause();
}

void Application::AnnouncePause() {
  const bool paused = paused_ || IsSuspended();
  // Only a change is passed on. With one suspension open, `SetPaused(true)` and then
  // `SetPaused(false)` announce nothing, as the merged state stays true.
  if (closing_ || std::exchange(announcedPause_, paused) == paused) return;
  mixer_->SetPaused(paused);
  tree_->AnnouncePause(paused);
}

DateTime Application::Now() const {
  const DateTime now = options_.clock ? options_.clock->AddSeconds(RealTime()) : DateTime::SystemNow();
  return now.AddSeconds(clockShift_);
}

bool Application::IsMainThread() const { return std::this_thread::get_id() == mainThread; }

std::size_t Application::NewSlot() {
  static std::atomic<std::size_t> used = 0;
  const std::size_t slot = used++;
  if (slot >= kSlotCount) throw std::length_error("too many kinds of service");
  return slot;
}

void Application::Keep(std::size_t slot, std::shared_ptr<void> instance) {
  // A replacement keeps the place of the first instance in the order of release.
  if (!slots_[slot]) slotOrder_.push_back(slot);
  slots_[slot] = std::move(instance);
}

}  // namespace engine
