/*
 * Ties each sound constant to its clip's name. The text, not the constant's name, is what counts,
 * and its use of capitals and underscores varies, so it must be copied exactly.
 */
#pragma once

namespace Config {

/// The sounds, by the resource names of their clips.
struct ConstSfxName {
  static constexpr const char* BackgroundMusic = "background_music";
  static constexpr const char* CoolUIButton = "Cool_UI_Button";
  static constexpr const char* Draw = "draw";
  static constexpr const char* CoinCollected = "Coin_Collected";
  static constexpr const char* WinPopup = "Win_Popup";
  // The clip is called "Fail", so searching the resources for the constant's name does not find
  // it.
  static constexpr const char* LosePopup = "Fail";
  static constexpr const char* Crash = "Crash";
  static constexpr const char* FootStep = "FootStep";
  static constexpr const char* UnlockSkinPopup = "UnlockSkinPopup";
  static constexpr const char* MonsterAttack = "monster_attack";
  static constexpr const char* SFXWin = "SFXWin";
  static constexpr const char* SFXWin2 = "SFXWin2";
  static constexpr const char* FlushToilet = "flush";
  static constexpr const char* RandomMonsterSound1 = "Sfx_Rude_Monster_1";
  static constexpr const char* RandomMonsterSound2 = "Sfx_Rude_Monster_2";
};

}  // namespace Config
