#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Run.h"
#include "tools/drive/Driver.h"
#include "tools/drive/TempFolder.h"

namespace bench {

/// A whole run of the game in a folder of its own, on the virtual clock, played through the driver.
class BenchGame : public drive::Driver {
 public:
  /// Plays the loading screen out and says no to whatever it offers, so that the home screen is up.
  BenchGame();

  /// The maze level with the most tiles and elements.
  static int BusiestMazeLevel();
  static std::vector<int> MazeLevelsBusiestFirst();
  static int MazeLevelCount();
  /// Builds a maze level and shows the in-game screen, as the level list does.
  void StartMazeLevel(int level);
  /// The first stroke of the level's solution, which sets the walker going.
  void DrawFirstStroke(int level);
  /// Plays the level's solution and waits for the win popup.
  void Win(int level);
  void OpenScreen(const char* name, bool closeCurrent);
  /// Says no to every advert and offer that comes up in that time.
  void Decline(double seconds);

  /// Scene objects and components in the tree.
  static std::int64_t LiveObjects();
  /// The resident memory of the process.
  static std::int64_t ResidentBytes();

 private:
  std::string Solution(int level) const;

  drive::TempFolder data_;
  std::optional<app::Run> run_;
};

}  // namespace bench
