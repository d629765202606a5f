#pragma once

#include <gtest/gtest.h>

#include "app/Installation.h"
#include "engine/scene/SceneTree.h"
#include "tools/drive/TempFolder.h"

namespace testing_support {

/// Folders that outlive the runs of one test, and an application without any scene that can be started on them.
class Sandbox : public ::testing::Test {
 protected:
  /// A virtual clock, a fixed seed, and `assets` looked in before the shipped ones.
  engine::ApplicationOptions Options() const {
    return {.dataDir = data.Path(),
            .assetDirs = {assets.Path(), app::ShippedAssets()},
            .screen = screen,
            .clock = startClock};
  }
  /// Ends the run before, if there is one.
  void StartEngine(const engine::ApplicationOptions& options) {
    application.reset();
    application.emplace(options);
  }
  void StartEngine() { StartEngine(Options()); }
  static void Frames(int count) {
    for (; count > 0; --count) engine::App().Frame();
  }
  bool Logged(const std::string& text) const { return data.Read("game.log").find(text) != std::string::npos; }

  /// The screen that the runs see.
  engine::Screen screen;
  /// The time of day at which a run starts.
  engine::DateTime startClock = *engine::DateTime::Parse("2026-01-01 12:00:00");
  drive::TempFolder data;
  drive::TempFolder assets;
  std::optional<engine::Application> application;
};

}  // namespace testing_support
