#pragma once

#include <memory>
#include <string>

#include "engine/draw/Picture.h"
#include "engine/window/Display.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Renderer;

/// The game's window: it shows the screen letterboxed, and passes on what the player and the desktop do.
class Window {
 public:
  /// Needs no run yet, and stays hidden until `Play`. Throws, with a line fit for the user, when there is no display.
  Window(const std::string& title, Vec2 screenSize);
  ~Window();

  void SetIcon(const Picture& icon);
  /// Runs and draws the current run's frames until the window is closed, or SIGINT or SIGTERM comes; then quits it.
  void Play();

 private:
  /// Keeps SDL's video running.
  struct Video {
    Video();
    ~Video();
  };

  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void HandlePointer(const SDL_Event& event);
  void Draw(Renderer& renderer);
  /// Where the screen goes in a window of this size.
  PixelBox ViewIn(Vec2 size) const;
  Vec2 WindowSize() const;
  Vec2 ToScreen(Vec2 inWindow) const;

  Vec2 screenSize_;
  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<Display> display_;
  bool closed_ = false;
  bool mouseDown_ = false;
};

}  // namespace engine
