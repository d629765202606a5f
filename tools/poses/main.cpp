// Draws a character's skins and animation frames into one PNG, through the game's own painter, so that the art can be
// judged frame by frame without playing to each moment.

#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/Installation.h"
#include "engine/core/Application.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Snapshot.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/SceneTree.h"
#include "engine/skeleton/SkeletonView.h"
#include "tools/drive/TempFolder.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.f / 60;
/// The character's feet stand this far above the bottom of its cell, as a share of the cell.
constexpr float kFeet = 0.1f;

struct Sheet {
  /// A skeleton, or pictures to draw side by side.
  std::vector<std::string> names;
  std::vector<std::string> skins;
  std::vector<std::string> animations;
  std::vector<float> times;
  int cell = 256;
  /// Board units a cell shows across.
  float units = 0.8f;
  std::string output;
};

/// A run with nothing but a camera that shows `rows` by `columns` cells, centred on the origin.
ApplicationOptions Stage(const Sheet& sheet, const std::string& dataDir, int columns, int rows) {
  return {.dataDir = dataDir,
          .assetDirs = {app::ShippedAssets()},
          .screen = {columns * sheet.cell, rows * sheet.cell},
          .clock = DateTime::Parse("2026-01-01 12:00:00")};
}

void AddCamera(const Sheet& sheet, int rows) {
  auto& camera = App().Tree().Root().AddChild("Camera").Add<Camera>();
  camera.orthographicSize = rows * sheet.units / 2;
  camera.background = {1, 0.957f, 0.863f, 1};
}

void Save(const Sheet& sheet, const ApplicationOptions& options) {
  Snapshot snapshot(options.screen.width, options.screen.height);
  snapshot.Draw();
  snapshot.SavePng(sheet.output);
}

/// The pictures in a row, each as large as its cell allows.
void DrawPictures(const Sheet& sheet, const std::string& dataDir) {
  constexpr float kMargin = 0.9f;
  const int columns = static_cast<int>(sheet.names.size());
  const auto options = Stage(sheet, dataDir, columns, 1);
  Application application(options);
  AddCamera(sheet, 1);
  for (int column = 0; column < columns; ++column) {
    auto& object =
        App().Tree().Root().AddChild(sheet.names[column], {(column + 0.5f - columns / 2.f) * sheet.units, 0});
    auto& sprite = object.Add<SpriteRenderer>(sheet.names[column]);
    const Vec2 size = sprite.Size();
    if (size.x > 0) object.SetScale(kMargin * sheet.units / std::max(size.x, size.y));
  }
  App().Frame();
  Save(sheet, options);
}

/// One row per skin and animation, one column per time: each cell starts its animation so that the row's moment
/// falls on the one frame that is drawn.
void DrawPoses(const Sheet& sheet, const std::string& dataDir) {
  const auto skins = sheet.skins.empty() ? std::vector<std::string>{""} : sheet.skins;
  const int columns = static_cast<int>(sheet.times.size());
  const int rows = static_cast<int>(skins.size() * sheet.animations.size());
  const auto options = Stage(sheet, dataDir, columns, rows);
  Application application(options);
  AddCamera(sheet, rows);

  const float last = *std::max_element(sheet.times.begin(), sheet.times.end());
  const int frames = static_cast<int>(std::lround(last / kFrame));
  const Vec2 corner(-columns * sheet.units / 2, rows * sheet.units / 2);
  for (int frame = 0; frame <= frames; ++frame) {
    for (int column = 0; column < columns; ++column) {
      if (frames - frame != std::lround(sheet.times[column] / kFrame)) continue;
      for (int row = 0; row < rows; ++row) {
        const auto& skin = skins[row / sheet.animations.size()];
        const auto& animation = sheet.animations[row % sheet.animations.size()];
        const Vec2 feet = corner + Vec2((column + 0.5f) * sheet.units, -(row + 1) * sheet.units + kFeet * sheet.units);
        auto& view = App()
                         .Tree()
                         .Root()
                         .AddChild(fmt::format("{}-{}", row, column), feet)
                         .Add<SkeletonView>(sheet.names.front(), animation, false);
        if (!skin.empty()) view.SetSkin(skin);
      }
    }
    App().Frame();
  }
  Save(sheet, options);
}

}  // namespace

int main(int argc, char** argv) {
  Sheet sheet;
  CLI::App cli(
      "Draws a character's skins and animation frames, a row for each skin and animation, or without\n"
      "--animations the pictures named, side by side.");
  cli.add_option("output", sheet.output, "the PNG to write")->required();
  cli.add_option("names", sheet.names, "a skeleton such as Skeletons/Baby, or pictures")->required();
  cli.add_option("--skins", sheet.skins, "the skins, one after another; the first if none")->delimiter(',');
  cli.add_option("--animations", sheet.animations, "the animations in each skin")->delimiter(',');
  cli.add_option("--times", sheet.times, "the moments drawn, in seconds; 0 if none")->delimiter(',');
  cli.add_option("--cell", sheet.cell, "the pixels of a cell's side");
  cli.add_option("--units", sheet.units, "the board units of a cell's side");
  CLI11_PARSE(cli, argc, argv);
  try {
    const drive::TempFolder data;
    if (sheet.times.empty()) sheet.times = {0};
    if (sheet.animations.empty()) {
      DrawPictures(sheet, data.Path());
    } else {
      DrawPoses(sheet, data.Path());
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
