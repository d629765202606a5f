#include <optional>
#include <sstream>

#include "Scripts/Gameplay/Character/Player/Player.h"
#include "Scripts/Gameplay/Character/Toilet/Toilet.h"
#include "engine/draw/Painter.h"
#include "tests/support/Levels.h"

namespace {

using namespace engine;
using Gameplay::Character::Player::Player;
using Gameplay::Character::Toilet::Toilet;

/// The parent's ground shadow, which lies under its feet in the walker and in the reunion alike.
constexpr std::string_view kParentShadow = "Characters/Parent/shadow";
/// Closer than a player can see at the closest zoom.
constexpr float kSeamless = 0.03f;

/// Notes where a figure's pieces go on the board.
class PieceFinder : public Painter {
 public:
  explicit PieceFinder(std::string_view path) : path_(path) {}

  static std::optional<Vec2> Find(const SkeletonView& figure, std::string_view path) {
    PieceFinder finder(path);
    figure.Draw(finder, {figure.Object().ToWorld(), Color()});
    return finder.found_;
  }

  void DrawPicture(const Picture& picture, const Rect& area, const Pen& pen) override {
    if (picture.Path() == path_) found_ = pen.toScreen * area.Centre();
  }
  void FillRect(const Rect&, const Pen&) override {}
  void DrawSliced(const Picture&, const Rect&, Vec2, const Pen&) override {}
  void DrawScrolled(const Picture&, const Rect&, Vec2, const Pen&) override {}
  void DrawLine(std::span<const Vec2>, float, const Pen&) override {}
  void DrawText(std::string_view, const TextStyle&, const Rect&, const Pen&) override {}
  void PushClip(const Rect&) override {}
  void PopClip() override {}

 private:
  std::string_view path_;
  std::optional<Vec2> found_;
};

class Reunion : public testing_support::Levels {};

// The walker's figure is hidden at home, and in the same frame the home's own parent steps in, in the same place.
TEST_F(Reunion, TheHomesParentTakesOverWhereTheWalkerStood) {
  Start("maze", 4);
  Wait(1);
  const SkeletonView& walker = *Tree().Root().AllInChildren<Player>().at(0)->animHelper->skeletonAnimation;
  const SkeletonView& home = *Tree().Root().AllInChildren<Toilet>().at(0)->animHelper->skeletonAnimation;
  ASSERT_FALSE(PieceFinder::Find(home, kParentShadow)) << "the home shows its parent before the reunion";

  std::istringstream lines(ReadFile(SolutionFile("maze", 4)).value());
  for (std::string line; std::getline(lines, line);) Execute(line);
  std::optional<Vec2> lastStep;
  for (int frame = 0; frame < 600 && walker.Object().IsShown(); ++frame) {
    lastStep = PieceFinder::Find(walker, kParentShadow);
    Frames(1);
  }
  ASSERT_FALSE(walker.Object().IsShown());
  ASSERT_TRUE(lastStep);
  const std::optional<Vec2> reunion = PieceFinder::Find(home, kParentShadow);
  ASSERT_TRUE(reunion) << "no parent at the reunion";
  EXPECT_LT(glm::distance(*lastStep, *reunion), kSeamless);
  EXPECT_TRUE(Won());
}

}  // namespace
