#include <algorithm>

#include "Scripts/Data/CacheGameStateData.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Snapshot.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Widget.h"
#include "scenes/board/Layers.h"
#include "tests/support/Levels.h"

namespace {

using namespace engine;

/// Nothing to be seen or touched lies this close to the bottom, where the banner is.
constexpr float kBannerHeight = 150;
/// The yard, in board units around the origin.
constexpr Rect kYard{{-5, -10}, {5, 10}};

/// The board in play, in board units: every cell of a maze, or the whole yard.
Rect Board() {
  const auto& state = Data::CacheGameStateData::Instance();
  if (state.IsNewMode()) return kYard;
  Rect cells{Vec2(1e9f), Vec2(-1e9f)};
  for (const auto& cell : state.CurrentMazeModeLevelData->CellData) {
    const Vec2 middle(cell.xPos, cell.yPos);
    cells = {glm::min(cells.min, middle - 0.5f), glm::max(cells.max, middle + 0.5f)};
  }
  return cells;
}

/// The lowest edge of what the in-game screen shows along the top of the screen.
float TopRowBottom() {
  const float screenHeight = App().GetScreen().Size().y;
  float bottom = 0;
  for (const Widget* widget : Tree().Root().Find("InGameScreen")->AllInChildren<Widget>()) {
    const Rect rect = widget->ScreenRect();
    if (widget->Object().IsShown() && rect.max.y < screenHeight / 3) bottom = std::max(bottom, rect.max.y);
  }
  return bottom;
}

struct Fit {
  Screen screen;
  const char* mode;
  int level;
};

class BoardFit : public testing_support::Levels, public ::testing::WithParamInterface<Fit> {};

// The biggest maze, the tallest and the widest for their size, and the yard, whose top rows are used.
TEST_P(BoardFit, TheBoardLiesBetweenTheTopButtonsAndTheBanner) {
  screen = GetParam().screen;
  Start(GetParam().mode, GetParam().level);
  Wait(1);
  ASSERT_TRUE(IsShown("InGameScreen"));
  const Rect board = Camera::Main()->WorldToScreen().Bounds(Board());
  const Vec2 size = App().GetScreen().Size();
  EXPECT_GT(board.min.y, TopRowBottom());
  EXPECT_LT(board.max.y, size.y - kBannerHeight);
  EXPECT_GT(board.min.x, 0);
  EXPECT_LT(board.max.x, size.x);
  // Not a sliver, either.
  EXPECT_GT(board.Size().x, size.x / 3);
}

/// The mazes of the fits: a yard has no cells.
class CellShadows : public BoardFit {};

/// Inside the board each cell's shadow lies under the tiles, and is left out; the board looks the same without them.
TEST_P(CellShadows, TheShadowsLeftOutLieWhollyUnderTheTiles) {
  screen = GetParam().screen;
  Start(GetParam().mode, GetParam().level);
  Wait(1);
  std::vector<SceneObject*> hidden;
  for (const SpriteRenderer* sprite : Tree().Root().AllInChildren<SpriteRenderer>()) {
    SceneObject& shadow = sprite->Object();
    if (sprite->sortingOrder == scenes::Order::kBoardShadow && !shadow.ActiveSelf()) hidden.push_back(&shadow);
  }
  const auto& cells = Data::CacheGameStateData::Instance().CurrentMazeModeLevelData->CellData;
  EXPECT_GT(hidden.size(), cells.size() / 2);
  EXPECT_LT(hidden.size(), cells.size());
  const auto picture = [&] {
    Snapshot shot(static_cast<int>(screen.width / 2), static_cast<int>(screen.height / 2));
    shot.Draw();
    std::vector<Color> pixels;
    for (int y = 0; y < static_cast<int>(screen.height / 2); ++y) {
      for (int x = 0; x < static_cast<int>(screen.width / 2); ++x) pixels.push_back(shot.Pixel(x, y));
    }
    return pixels;
  };
  const std::vector<Color> without = picture();
  for (SceneObject* shadow : hidden) shadow->SetActive(true);
  EXPECT_TRUE(picture() == without);
}

std::vector<Fit> Fits() {
  std::vector<Fit> fits;
  for (const Screen shape : {Screen{1080, 1920}, Screen{1080, 2400}, Screen{1200, 1600}}) {
    for (const auto& [mode, level] : {std::pair{"maze", 51}, {"maze", 19}, {"maze", 35}, {"parking", 9}}) {
      fits.push_back({shape, mode, level});
    }
  }
  return fits;
}

std::vector<Fit> MazeFits() {
  std::vector<Fit> fits = Fits();
  std::erase_if(fits, [](const Fit& fit) { return fit.mode != std::string("maze"); });
  return fits;
}

std::string NameOf(const ::testing::TestParamInfo<Fit>& info) {
  return fmt::format("{}_{}_{}x{}", info.param.mode, info.param.level, info.param.screen.width,
                     info.param.screen.height);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BoardFit, ::testing::ValuesIn(Fits()), NameOf);
INSTANTIATE_TEST_SUITE_P(Shapes, CellShadows, ::testing::ValuesIn(MazeFits()), NameOf);

}  // namespace
