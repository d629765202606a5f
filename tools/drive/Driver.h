#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace drive {

/// Plays the current run as a player can, on its virtual clock. What can't be done throws.
class Driver {
 public:
  struct Target {
    std::string name;
    engine::Vec2 pixel;
  };

  /// One line of the protocol; the answer is one line of JSON, or empty for a blank line or a comment.
  std::string Execute(const std::string& line);

  void Wait(double seconds);
  void Down(engine::Vec2 pixel);
  void Move(engine::Vec2 pixel);
  void Up();
  /// In board units: presses on the first point, follows the rest in small steps, one a frame, and releases.
  void Draw(const std::vector<engine::Vec2>& points);
  void Tap(const std::string& button);

  /// The buttons that a finger can reach now.
  std::vector<Target> Buttons() const;
  /// The texts that are shown.
  std::map<std::string, std::string> Texts() const;

 private:
  void Perform(const std::string& command, const std::string& arguments);

  bool fingerDown_ = false;
};

}  // namespace drive
