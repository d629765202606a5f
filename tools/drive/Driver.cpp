/*
 * Turns lines of text into touches, waits and changes of the app's state, and reports back as
 * JSON. Execute splits a line into command and arguments, and Perform parses the arguments and
 * calls the matching method. Draw and Tap are built from Down, Move and Up, which share one flag
 * for the finger and run a frame after each touch. A refusal is an exception: direct callers get
 * it as thrown, while Execute turns it into an answer.
 */
#include "tools/drive/Driver.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/draw/Camera.h"
#include "engine/draw/Snapshot.h"
#include "engine/scene/SceneTree.h"
#include "engine/touch/TouchInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "platform/Connectivity.h"
#include "tools/drive/Look.h"

namespace drive {

using namespace engine;

namespace {

constexpr int kFinger = 0;
constexpr float kLongestDrawStep = 0.1f;
constexpr float kFarthestDrawPoint = 1000;
constexpr double kLongestWait = 1e6;

void Require(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

/// The shown `T`s with their names. Hidden ones count towards an index, so that a card keeps its number, but not
/// those in a hidden list, which are another tab's.
template <class T>
std::vector<std::pair<std::string, T*>> Named() {
  std::vector<std::pair<std::string, T*>> named;
  std::map<std::string, int> total;
  for (T* widget : Tree().Root().AllInChildren<T>()) {
    const SceneObject& object = widget->Object();
    const auto* canvas = object.GetInParents<Canvas>();
    const auto* list = object.GetInParents<ScrollView>();
    if (!canvas || !canvas->IsLive() || !canvas->IsDrawn() || (list && !list->IsLive())) continue;
    ++total[named.emplace_back(canvas->Object().name + "/" + object.name, widget).first];
  }
  // Numbering comes before hidden widgets are dropped. Of three equal names with the first one
  // hidden, the other two keep #1 and #2. A name that occurs once gets no number.
  std::map<std::string, int> seen;
  for (auto& [name, widget] : named) {
    if (total[name] > 1) name += fmt::format("#{}", seen[name]++);
  }
  std::erase_if(named, [](const auto& entry) { return !entry.second->IsLive(); });
  return named;
}

// A press goes to the middle of the button, so that pixel must be on the screen and the UI must
// find this very button there, not one lying over it.
bool IsReachable(const Button& button) {
  const Vec2 middle = button.ScreenRect().Centre();
  return Rect{Vec2(0), App().GetScreen().Size()}.Contains(middle) && App().Ui().ButtonAt(middle) == &button;
}

std::vector<double> Numbers(const std::string& text, std::size_t count) {
  std::istringstream words(text);
  std::vector<double> numbers(count);
  for (double& number : numbers) words >> number;
  std::string rest;
  // The stream is tested before the extra read, which has to fail. For a count of 2, "1" fails the
  // first test and "1 2 3" the second, as "3" is left over.
  Require(words && !(words >> rest), fmt::format("expected {} number(s), not \"{}\"", count, text));
  return numbers;
}

Vec2 Point(const std::string& text) {
  const auto numbers = Numbers(text, 2);
  const Vec2 point(numbers[0], numbers[1]);
  // A number that fits a double can still become infinite as a float, 1e39 for one.
  Require(std::isfinite(point.x) && std::isfinite(point.y), "the point is too far away");
  return point;
}

// Points are parted by blanks and coordinates by a comma, as in "1,2 3,4". A blank after the
// comma, as in "1, 2", splits the point into two words, and Point refuses the first for having one
// number.
std::vector<Vec2> Polyline(const std::string& text) {
  std::istringstream words(text);
  std::vector<Vec2> points;
  for (std::string word; words >> word;) {
    std::ranges::replace(word, ',', ' ');
    points.push_back(Point(word));
  }
  return points;
}

// The carriage return counts as a blank, so lines with Windows endings work too. Text of blanks
// alone gives an empty string.
std::string Trimmed(const std::string& text) {
  constexpr const char* kBlanks = " \t\r";
  const auto first = text.find_first_not_of(kBlanks);
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::string Driver::Execute(const std::string& line) {
  const std::string text = Trimmed(line);
  if (text.empty() || text.front() == '#') return "";
  const std::string command = text.substr(0, text.find_first_of(" \t"));
  const std::string arguments = Trimmed(text.substr(command.size()));
  Json answer{{"ok", true}};
  try {
    if (command == "look" && arguments.empty()) {
      DescribeGame(answer);
      answer["buttons"] = Json::array();
      for (const auto& [name, pixel] : Buttons()) {
        answer["buttons"].push_back({{"name", name}, {"x", std::lround(pixel.x)}, {"y", std::lround(pixel.y)}});
      }
      answer["texts"] = Texts();
    } else {
      Perform(command, arguments);
    }
  } catch (const std::exception& error) {
    // Replaces the whole answer, so nothing that a failed look had already filled in gets out.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  return DumpJson(answer);
}

void Driver::Perform(const std::string& command, const std::string& arguments) {
  if (command == "wait") return Wait(Numbers(arguments, 1)[0]);
  if (command == "down") return Down(Point(arguments));
  if (command == "move") return Move(Point(arguments));
  if (command == "draw") return Draw(Polyline(arguments));
  if (command == "tap") return Tap(arguments);
  if (command == "clock") return App().ShiftClock(Numbers(arguments, 1)[0]);
  if (command == "shot") {
    Require(!arguments.empty(), "shot needs a file");
    Snapshot snapshot(App().GetScreen().width, App().GetScreen().height);
    snapshot.Draw();
    return snapshot.SavePng(arguments);
  }
  // The commands that take arguments have all returned by now. The rest take none, so "up 3" is
  // refused as unknown, and so is a look with arguments.
  Require(arguments.empty(), "unknown command: " + command + " " + arguments);
  if (command == "up") return Up();
  if (command == "pause" || command == "resume") {
    App().SetFocus(command == "resume");
    return App().SetPaused(command == "pause");
  }
  Require(command == "online" || command == "offline", "unknown command: " + command);
  App().Service<platform::ConnectivityStandIn>().SetOnline(command == "online");
}

void Driver::Wait(double seconds) {
  // Written so that NaN fails as well. The time is then rounded to whole frames, and less than
  // half a frame runs none.
  Require(seconds >= 0 && seconds <= kLongestWait, fmt::format("a wait is from 0 to {} seconds", kLongestWait));
  for (auto frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) App().Frame();
}

void Driver::Down(Vec2 pixel) {
  // The exchange sets the flag and tests its old value in one go. When it throws, the flag was
  // already true, so the state is unchanged.
  Require(!std::exchange(fingerDown_, true), "the finger is already down");
  App().Touches().Press(kFinger, pixel);
  App().Frame();
}

void Driver::Move(Vec2 pixel) {
  Require(fingerDown_, "the finger is not down");
  App().Touches().Move(kFinger, pixel);
  App().Frame();
}

void Driver::Up() {
  Require(std::exchange(fingerDown_, false), "the finger is not down");
  App().Touches().Release(kFinger);
  App().Frame();
}

void Driver::Draw(const std::vector<Vec2>& points) {
  Require(!points.empty(), "draw needs points");
  // Every point is checked before the finger goes down, so a refused stroke leaves nothing
  // pressed. The limit also bounds the number of frames a stroke can take.
  for (Vec2 point : points) Require(glm::length(point) <= kFarthestDrawPoint, "the point is too far away");
  const Ref<Camera> camera = Camera::Main();
  Require(static_cast<bool>(camera), "there is no board");
  Down(camera->WorldToScreen() * points.front());
  for (std::size_t i = 1; i < points.size(); ++i) {
    // A distance of 0.25 gives 2.5, hence 3 steps. The small subtraction keeps a rounding error
    // from adding a step: 10.00001 still gives 10. Two equal points give no step at all.
    const float steps = std::ceil(glm::distance(points[i - 1], points[i]) / kLongestDrawStep - 1e-4f);
    for (float step = 1; step <= steps; ++step) {
      // The camera is asked anew for each step, since every move runs a frame in which the view
      // may change.
      Move(camera->WorldToScreen() * glm::mix(points[i - 1], points[i], step / steps));
    }
  }
  Up();
}

// Takes the name as Buttons gives it, so one of several equal names needs its number. The widget
// isn't touched after Down, whose frame may already change the scene.
void Driver::Tap(const std::string& button) {
  for (const auto& [name, widget] : Named<Button>()) {
    if (name != button) continue;
    Require(IsReachable(*widget), button + " is covered");
    Down(widget->ScreenRect().Centre());
    return Up();
  }
  throw std::runtime_error(button + " is not shown");
}

std::vector<Driver::Target> Driver::Buttons() const {
  std::vector<Target> targets;
  for (const auto& [name, button] : Named<Button>()) {
    if (IsReachable(*button)) targets.push_back({name, button->ScreenRect().Centre()});
  }
  return targets;
}

std::map<std::string, std::string> Driver::Texts() const {
  std::map<std::string, std::string> texts;
  for (const auto& [name, text] : Named<Text>()) texts[name] = text->text;
  return texts;
}

}  // namespace drive
