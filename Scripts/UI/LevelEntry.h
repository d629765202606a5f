#pragma once

#include "Scripts/Data/CacheGameStateData.h"

/// The steps that every way into a level shares.
namespace UI::LevelEntry {

/// Makes the mode and its level system current, which clears the board.
void ChooseMode(Data::CurrentGameplayMode mode);
/// Builds the current level of the current mode.
void BuildLevel();
/// The in-game screen replaces whatever is open.
void ShowInGameScreen();

}  // namespace UI::LevelEntry
