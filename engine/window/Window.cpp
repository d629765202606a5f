/*
 * Opens the game's window and runs its loop: wait until a frame is due, hand on the queued events,
 * advance the game, draw once. Positions from the mouse and the fingers are turned into screen
 * positions by the same letterboxing as the picture, but measured in window units, which on dense
 * displays are larger than the pixels drawn. The run is reached through `App()`, so `Play` and the
 * event handlers need one, while opening the window doesn't.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/FramePacer.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Svg.h"
#include "engine/touch/TouchInput.h"
#include "engine/window/GpuDisplay.h"
#include "engine/window/SoftwareDisplay.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// No real finger has this number.
constexpr std::int64_t kMouseFinger = -1;
/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9f;
constexpr float kSmallestSide = 160;
constexpr float kIconSide = 128;
constexpr std::chrono::milliseconds kMinimisedPoll{100};

// Shrinks the screen to fit the desktop, but never enlarges it. For a screen of 1080 by 1920 on a
// usable area of 1920 by 1080 the shares are 1.6 and 0.50625; the smaller one gives 547 by 972.
Vec2 OpeningSize(Vec2 screen) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return screen / 2.f;
  const Vec2 fit = Vec2(desktop.w, desktop.h) * kShareOfDesktop / screen;
  return glm::max(glm::round(screen * std::min({fit.x, fit.y, 1.f})), 1.f);
}

SDL_Window* OpenWindow(const std::string& title, Vec2 screen) {
  const glm::ivec2 size = OpeningSize(screen);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw std::runtime_error(std::string("can't open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
  return window;
}

}  // namespace

Window::Video::Video() {
  // Unless told which drivers to try, SDL falls back on ones that show nothing. Wayland's library complains on the
  // terminal when it is tried in vain.
  if (const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER); !chosen || !*chosen) {
    const char* drivers = SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,android" : "x11,android";
    // The override is needed where the variable is set but empty: SDL lets the environment win
    // over a hint of lower priority.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
  }
  // With both hints off, a touch comes only as finger events and a click only as mouse events.
  // Otherwise one press could arrive twice, once under `kMouseFinger` and once under a finger's
  // own number.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that gives the window focus also counts as a press in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL turns these into a quit event, but only if they aren't ignored, as SIGINT is in a shell's background job.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error("no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
  }
  SDL_StopTextInput();
}

// Members are destroyed in reverse order, so the display and the window are gone before SDL shuts
// down. That rests on `video_` being declared above them, as does having SDL ready when the window
// is opened.
Window::Video::~Video() { SDL_Quit(); }

Window::Window(const std::string& title, Vec2 screenSize)
    : screenSize_(screenSize), window_(OpenWindow(title, screenSize), SDL_DestroyWindow) {
  display_ = GpuDisplay::Open(window_.get());
  if (!display_) {
    // The try has left its mark on the window.
    window_.reset(OpenWindow(title, screenSize));
    display_ = std::make_unique<SoftwareDisplay>(window_.get());
  }
}

Window::~Window() = default;

// The scale comes from the width alone: a picture 32 wide is rasterised at scale 4. SDL makes its
// own copy, so the bitmap may go at the end. A picture that can't be rasterised leaves the icon as
// it was.
void Window::SetIcon(const Picture& icon) {
  if (!icon) return;
  Bitmap bitmap = RasteriseSvg(icon, kIconSide / icon.Size().x);
  if (bitmap) SDL_SetWindowIcon(window_.get(), bitmap.Surface());
}

void Window::Play() {
  Renderer renderer(display_->GetTarget(), Renderer::Mode::Prompt);
  const PixelBox view = ViewIn(display_->Size());
  renderer.PrepareAhead(view.Width(), view.Height());
  SDL_ShowWindow(window_.get());

  FramePacer pacer;
  Clock::time_point last = Clock::now();
  while (!closed_) {
    if (App().IsPaused()) {
      // SDL's own wait polls every millisecond on some drivers, and sleeps through signals on others.
      std::this_thread::sleep_for(kMinimisedPoll);
    } else {
      // Counted from the start of the last pass, so the time spent on events, game frames and
      // drawing is part of the wait, not added to it.
      std::this_thread::sleep_until(last + Duration(pacer.SecondsToNextFrame()));
    }
    // Events are handled in a pause too, or the window's return could never end it.
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    const Clock::time_point now = Clock::now();
    // With no frame due, nothing is run or drawn in this pass. With several due, the game runs
    // them all and only the last state is drawn.
    const int frames = pacer.Advance(Duration(now - last).count());
    // Moves on in every pass, even without a frame, so that no stretch of time is given to the
    // pacer twice.
    last = now;
    for (int frame = 0; frame < frames; ++frame) App().Frame();
    if (frames > 0 && !App().IsPaused()) Draw(renderer);
  }
  App().Quit();
}

void Window::Draw(Renderer& renderer) {
  // Worked out again for each drawing, which is why a change of the window's size needs no event
  // handling.
  const PixelBox view = ViewIn(display_->Size());
  display_->SetView(view);
  renderer.Draw(view.Width(), view.Height());
  display_->Present();
}

// The largest box of the screen's proportions that fits, in the middle. A screen of 1080 by 1920
// in a window of 1000 by 960 is scaled by 0.5 to 540 by 960, with its corner at (230, 0). Neither
// side falls below 1, so `ToScreen` can divide by them.
PixelBox Window::ViewIn(Vec2 size) const {
  const Vec2 fit = size / screenSize_;
  const glm::ivec2 view = glm::max(glm::round(screenSize_ * std::min(fit.x, fit.y)), 1.f);
  const glm::ivec2 corner = (glm::ivec2(size) - view) / 2;
  return {corner.x, corner.y, corner.x + view.x, corner.y + view.y};
}

Vec2 Window::WindowSize() const {
  glm::ivec2 size(0);
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return size;
}

// Undoes the letterboxing: in a window of 1000 by 960, the point (500, 480) is (540, 960) on a
// screen of 1080 by 1920. Points on the bars come out below zero or beyond `screenSize_`.
Vec2 Window::ToScreen(Vec2 inWindow) const {
  const PixelBox view = ViewIn(WindowSize());
  return (inWindow - Vec2(view.left, view.top)) / Vec2(view.Width(), view.Height()) * screenSize_;
}

void Window::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    closed_ = true;
  } else if (event.type == SDL_WINDOWEVENT) {
    HandleWindow(event);
  } else {
    HandlePointer(event);
  }
}

void Window::HandleWindow(const SDL_Event& event) {
  if (event.window.windowID != SDL_GetWindowID(window_.get())) return;
  // The release may never reach a window that is hidden or has lost the focus, and the press would
  // stay held. With `mouseDown_` cleared, a late motion or release of the mouse is ignored.
  const auto liftFingers = [&] {
    mouseDown_ = false;
    App().Touches().CancelAll();
  };
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      liftFingers();
      return App().SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return App().SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      liftFingers();
      return App().SetFocus(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return App().SetFocus(true);
  }
}

void Window::HandlePointer(const SDL_Event& event) {
  TouchInput& touches = App().Touches();
  // A mouse position names a whole unit, so half a unit is added to aim at its middle. Finger
  // positions are fractions of the window instead.
  const auto mouseAt = [&](int x, int y) { return ToScreen(Vec2(x, y) + 0.5f); };
  const auto fingerAt = [&] { return ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * WindowSize()); };
  const auto press = [&](std::int64_t finger, Vec2 pixel) {
    // Pictures may stick out of the screen, but the bars beside it take no touches.
    const bool onScreen = Rect{Vec2(0), screenSize_}.Contains(pixel);
    if (onScreen) touches.Press(finger, pixel);
    return onScreen;
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT || mouseDown_) break;
      // Stays false for a press on the bars, so the drag and the release that follow it are
      // dropped as well.
      mouseDown_ = press(kMouseFinger, mouseAt(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (mouseDown_) touches.Move(kMouseFinger, mouseAt(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && std::exchange(mouseDown_, false)) touches.Release(kMouseFinger);
      break;
    case SDL_MOUSEWHEEL:
      touches.Scroll(event.wheel.preciseY, mouseAt(event.wheel.mouseX, event.wheel.mouseY));
      break;
    case SDL_FINGERDOWN:
      press(event.tfinger.fingerId, fingerAt());
      break;
    case SDL_FINGERMOTION:
      // Unlike the mouse's, a finger's motion and release are passed on even if its press fell on
      // a bar and was held back.
      touches.Move(event.tfinger.fingerId, fingerAt());
      break;
    case SDL_FINGERUP:
      touches.Release(event.tfinger.fingerId);
      break;
  }
}

}  // namespace engine
