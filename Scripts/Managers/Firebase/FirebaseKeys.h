#pragma once

#include "sdk/Scripts/Firebase/TovConfigValue.h"

namespace Managers::Firebase {

/// The game's remote values: the fetched ones, or until then the defaults of the SDK's settings.
class FirebaseKeys {
 public:
  /// Show the collapsible banner when the game scene starts.
  static ZIRK::TovConfigValue collap_1_ad_on_off() { return Value("collap_1_ad_on_off"); }
  static ZIRK::TovConfigValue show_normal_banner() { return Value("show_normal_banner"); }
  /// Show the collapsible banner on the in-game screen.
  static ZIRK::TovConfigValue collap_2_ad_on_off() { return Value("collap_2_ad_on_off"); }
  /// Hours between two reminders.
  static ZIRK::TovConfigValue notification_capping_time() { return Value("notification_capping_time"); }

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
  static ZIRK::TovConfigValue Value(const char* key);
};

}  // namespace Managers::Firebase
