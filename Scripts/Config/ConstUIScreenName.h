/*
 * Holds the screens' and popups' names as C strings, each equal to its constant without the ending
 * "Name". Renaming an object means changing its text here too, because the lookup is by text and
 * the compiler cannot notice a mismatch.
 */
#pragma once

namespace Config {

/// The names of the screens' and popups' objects, by which the screen manager finds them.
struct ConstUIScreenName {
  static constexpr const char* LoadingScreenName = "LoadingScreen";
  static constexpr const char* InGameScreenName = "InGameScreen";
  static constexpr const char* HomeScreenName = "HomeScreen";
  static constexpr const char* LevelScreenName = "LevelScreen";
  static constexpr const char* WinPopupName = "WinPopup";
  static constexpr const char* LosePopupName = "LosePopup";
  static constexpr const char* SettingPopupName = "SettingPopup";
  static constexpr const char* InternetConnectionPopupName = "InternetConnectionPopup";
  static constexpr const char* ShopScreenName = "ShopScreen";
  // The same text is also a sound in ConstSfxName; the two are independent and can change apart.
  static constexpr const char* UnlockSkinPopupName = "UnlockSkinPopup";
  static constexpr const char* LimitedSkinPopupName = "LimitedSkinPopup";
  static constexpr const char* OfferNormalSkinPopupName = "OfferNormalSkinPopup";
  static constexpr const char* RateUsPopupName = "RateUsPopup";
  static constexpr const char* NewModePopupName = "NewModePopup";
};

}  // namespace Config
