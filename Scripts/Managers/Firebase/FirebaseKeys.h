#pragma once

#include "sdk/Scripts/Firebase/TovConfigValue.h"

namespace Managers::Firebase {

/// The game's remote values: the fetched ones, or until then the defaults of the SDK's settings. A value that the game
/// reads but that doesn't read as its kind is logged, and the game's own default stands in for it.
class FirebaseKeys {
 public:
  /// Show the collapsible banner when the game scene starts.
  static ZIRK::TovConfigValue collap_1_ad_on_off() { return Checked("collap_1_ad_on_off", Kind::Boolean, "false"); }
  static ZIRK::TovConfigValue show_normal_banner() { return Checked("show_normal_banner", Kind::Boolean, "true"); }
  /// Show the collapsible banner on the in-game screen.
  static ZIRK::TovConfigValue collap_2_ad_on_off() { return Checked("collap_2_ad_on_off", Kind::Boolean, "false"); }
  /// Hours between two reminders.
  static ZIRK::TovConfigValue notification_capping_time() {
    return Checked("notification_capping_time", Kind::Number, "24");
  }

  // Set in the remote configuration, and read by nothing yet.
  static ZIRK::TovConfigValue collap_2_capping_time() { return Value("collap_2_capping_time"); }
  static ZIRK::TovConfigValue collap_3_ad_on_off() { return Value("collap_3_ad_on_off"); }
  static ZIRK::TovConfigValue first_level_show_ads() { return Value("first_level_show_ads"); }
  static ZIRK::TovConfigValue inter_ad_capping_time() { return Value("inter_ad_capping_time"); }
  static ZIRK::TovConfigValue inter_ad_capping_time_d0() { return Value("inter_ad_capping_time_d0"); }
  static ZIRK::TovConfigValue offline_play_on_off() { return Value("offline_play_on_off"); }
  static ZIRK::TovConfigValue open_ad_capping_time() { return Value("open_ad_capping_time"); }
  static ZIRK::TovConfigValue open_ad_on_off() { return Value("open_ad_on_off"); }

 private:
  enum class Kind { Boolean, Number };
  static ZIRK::TovConfigValue Value(const char* key);
  static ZIRK::TovConfigValue Checked(const char* key, Kind kind, const char* fallback);
};

}  // namespace Managers::Firebase
