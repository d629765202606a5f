#pragma once

#include "Scripts/CSVData/LevelRecords.h"

/// Where the user record's level numbers meet the level tables.
namespace Data::Levels {

/// `level`, or with a log line the nearest one from 1 to `count`.
int Nearest(int level, std::size_t count);

/// The row of the record's `CurrentLevel`. A level outside the table is first moved, in the record, to the nearest one
/// inside, so that the level shown and counted is the level played. Throws if the table is empty.
const CSVData::MazeGameplayLevelRecord& CurrentMazeRow();
/// The row of the record's `MaxLevelUnlockInNewMode`, or the nearest. That number is the player's progress, so a table
/// that is too short never lowers it. Throws if the table is empty.
const CSVData::ParkingGameplayLevelRecord& CurrentParkingRow();

/// The new-mode level as the player sees it: it goes on counting when the levels loop.
int NewModeDisplayLevel();

}  // namespace Data::Levels
