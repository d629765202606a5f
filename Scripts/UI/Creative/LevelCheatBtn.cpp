/*
 * Moves the saved current level one step on or back, within 1 and the number of level records, and
 * has the board rebuilt.
 */
#include "Scripts/UI/Creative/LevelCheatBtn.h"

#include "Scripts/CSVData/MazeGameplayLevelCsv.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/UI/LevelEntry.h"

namespace UI::Creative {

void LevelCheatBtn::OnStart() {
  btn->onClick.Add([self = engine::Ref(*this)] { self->OnClickBtn(); });
}

void LevelCheatBtn::OnClickBtn() {
  // A reference, so the step below changes the saved data itself, before the rebuild is asked for.
  int& level = Data::UserLocalData::Instance().CurrentLevel;
  const auto lastLevel = std::ssize(CSVData::MazeGameplayLevelCsv::mazeGameplayLevelRecords());
  if (isNext ? level >= lastLevel : level <= 1) return;
  level += isNext ? 1 : -1;
  LevelEntry::BuildLevel();
}

}  // namespace UI::Creative
