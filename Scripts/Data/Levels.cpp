/*
 * Turns the level numbers of the user record into table rows. The maze lookup writes the adjusted
 * level back, while the parking lookup can only raise the stored progress. The tables must be
 * filled beforehand, or both lookups throw.
 */
#include "Scripts/Data/Levels.h"

#include <algorithm>
#include <limits>

#include "Scripts/CSVData/MazeGameplayLevelCsv.h"
#include "Scripts/CSVData/ParkingGameplayLevel.h"
#include "Scripts/Data/UserLocalData.h"

namespace Data::Levels {

int Nearest(int level, std::size_t count) {
  // The inner max keeps the range valid for a count of 0, which then gives 1; callers therefore
  // test for an empty table before they index.
  const int nearest = std::clamp(level, 1, std::max(1, static_cast<int>(count)));
  if (nearest != level) engine::Log::Warning("There is no level {}; using level {}", level, nearest);
  return nearest;
}

const CSVData::MazeGameplayLevelRecord& CurrentMazeRow() {
  const auto& rows = CSVData::MazeGameplayLevelCsv::mazeGameplayLevelRecords();
  if (rows.empty()) throw std::runtime_error("the maze table has no levels");
  int& level = UserLocalData::Instance().CurrentLevel;
  level = Nearest(level, rows.size());
  return rows[level - 1];
}

const CSVData::ParkingGameplayLevelRecord& CurrentParkingRow() {
  const auto& rows = CSVData::ParkingGameplayLevel::parkingGameplayLevelRecords();
  if (rows.empty()) throw std::runtime_error("the parking table has no levels");
  int& progress = UserLocalData::Instance().MaxLevelUnlockInNewMode;
  const int level = Nearest(progress, rows.size());
  // With 30 rows and a progress of 34, level 30 is played and 34 is kept; a progress of 0 becomes
  // 1.
  progress = std::max(progress, level);
  return rows[level - 1];
}

int NewModeDisplayLevel() {
  const UserLocalData& user = UserLocalData::Instance();
  // In floating point, because the numbers of a damaged record would overflow.
  const double loopLength = 1.0 + user.HighestLevelCanUnlockInNewMode - user.LoopToLevelInNewMode;
  // With a highest level of 20 and a loop back to 11, a loop is 1 + 20 - 11 = 10 levels long, so
  // level 13 after two loops shows as 33.
  const double level = user.MaxLevelUnlockInNewMode + user.LevelLoopCountInNewMode * loopLength;
  // Clamped before the cast, because converting a double outside int's range is undefined.
  return static_cast<int>(std::clamp<double>(level, 1, std::numeric_limits<int>::max()));
}

}  // namespace Data::Levels
