#pragma once

#include <cstdint>
#include <string>

#include "Scripts/Utils/Pattern/PersistentManager.h"

namespace Managers::Firebase {

/// Knows the game's analytics events and the counters behind them. A report with several parameters is sent as several
/// events of one name, a parameter each.
class FirebaseLogManager : public Utils::Pattern::PersistentManager<FirebaseLogManager> {
 public:
  /// `MaxLevelUnlock` when "open_app" was sent.
  int LevelOnOpenApp = 0;

  void LogLevelStart();
  void LogLevelStartNewMode();
  /// Called after the level number has moved on and the coins have been added.
  void LogLevelCompleted();
  void LogLevelCompletedNewMode();
  void LogLevelFail();
  void LogLevelFailNewLevel();
  /// Reports the levels started since the last such report, which may have been in an earlier run.
  void LogLevelplayPerSession();
  void LogLevelplayPerSessionNewMode();
  void LogOpenApp();
  void LogEarnVirtualCurrency(const std::string& currencyName, std::int64_t earnValue, const std::string& sourceEarn);
  void LogSpendVirtualCurrency(const std::string& currencyName, std::int64_t spendValue, const std::string& itemName);

  void LogGameplayBtnBackTap() { LogLevelTap("Gameplay_btn_back_tap"); }
  void LogGameplayBtnReplayTap() { LogLevelTap("Gameplay_btn_replay_tap"); }
  void LogGameplayBtnSkipTap() { LogLevelTap("Gameplay_btn_skip_tap"); }
  void LogGameplayBtnShopTap() { LogLevelTap("Gameplay_btn_shop_tap"); }
  void LogPopuploseBtnReplayTap() { LogLevelTap("Popuplose_btn_replay_tap"); }
  void LogPopuploseBtnSkipTap() { LogLevelTap("Popuplose_btn_skip_tap"); }
  void LogPopuploseBtnBackTap() { LogLevelTap("Popuplose_btn_back_tap"); }
  void LogPopuploseBtnMode1Tap() { LogClassicLevelTap("Popuplose_btn_mode1_tap"); }
  void LogPopupwinBtnNextTap() { LogLevelTap("Popupwin_btn_next_tap"); }
  void LogPopupwinBtnXcoinTap() { LogLevelTap("Popupwin_btn_xcoin_tap"); }
  void LogPopupwinBtnBackTap() { LogLevelTap("Popupwin_btn_back_tap"); }
  void LogPopupwinBtnMode1Tap() { LogClassicLevelTap("Popupwin_btn_mode1_tap"); }
  void LogHomeBtnPlayTap() { LogTap("Home_btn_play_tap"); }
  void LogHomeBtnShopTap() { LogTap("Home_btn_shop_tap"); }
  void LogHomeBtnMode1Tap() { LogTap("Home_btn_mode1_tap"); }
  void LogHomeBtnLimitedskinTap() { LogTap("Home_btn_limitedskin_tap"); }
  void LogHomeBtnSettingTap() { LogTap("Home_btn_setting_tap"); }
  void LogSettingBtnSoundTap() { LogTap("Setting_btn_sound_tap"); }
  void LogSettingBtnMusicTap() { LogTap("Setting_btn_music_tap"); }
  void LogSettingBtnVibrateTap() { LogTap("Setting_btn_vibrate_tap"); }
  void LogShopBtnSkinTap() { LogTap("Shop_btn_skin_tap"); }
  void LogShopBtnHouseTap() { LogTap("Shop_btn_house_tap"); }
  void LogShopBtnRandomTap() { LogTap("Shop_btn_random_tap"); }
  void LogShopBtnAddcoinTap() { LogTap("Shop_btn_addcoin_tap"); }
  void LogShopBtnWatchadsTap(const std::string& itemId) { LogItemTap("Shop_btn_watchads_tap", itemId); }
  void LogShopBtnUseTap(const std::string& itemId) { LogItemTap("Shop_btn_use_tap", itemId); }
  void LogOfferpopupBtnWatchadsTap(const std::string& itemId) { LogItemTap("offerpopup_btn_watchads_tap", itemId); }
  void LogProgressrewardBtnWatchadsTap(const std::string& itemId) {
    LogItemTap("progressreward_btn_watchads_tap", itemId);
  }
  void LogLimitedskinBtnWatchadsTap(const std::string& itemId) { LogItemTap("limitedskin_btn_watchads_tap", itemId); }

 private:
  struct ModeEvents;
  struct ModeCounters {
    int failCount = 0;
    /// Starts since the last completion.
    int playCountPerLevel = 0;
  };
  static const ModeEvents kClassicMode;
  static const ModeEvents kNewMode;

  void ReportStart(const ModeEvents& mode);
  void ReportCompletion(const ModeEvents& mode);
  void ReportFailure(const ModeEvents& mode);
  static void ReportStageCount(const ModeEvents& mode);
  static void LogTap(const char* event);
  /// With the level of the mode in play.
  static void LogLevelTap(const char* event);
  static void LogClassicLevelTap(const char* event);
  static void LogItemTap(const char* event, const std::string& itemId);

  ModeCounters classicMode_;
  ModeCounters newMode_;
  engine::DateTime lastTimePlay_ = engine::App().Now();
};

}  // namespace Managers::Firebase
