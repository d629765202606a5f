#pragma once

#include <optional>
#include <string>

#include "sdk/Scripts/Firebase/TovConfigValue.h"

namespace Managers::Firebase {

/// The game's remote values: the fetched ones, or until then the defaults of the SDK's settings. When a value that the
/// game reads doesn't read as its kind, the default of the SDK's settings stands in for it, or "0" if that one doesn't
/// read either; each such key is logged once a run.
class FirebaseKeys {
 public:
  /// Show the collapsible banner when the game scene starts.
  static ZIRK::TovConfigValue collap_1_ad_on_off() { return Checked("collap_1_ad_on_off", Kind::Boolean); }
  static ZIRK::TovConfigValue show_normal_banner() { return Checked("show_normal_banner", Kind::Boolean); }
  /// Show the collapsible banner on the in-game screen.
  static ZIRK::TovConfigValue collap_2_ad_on_off() { return Checked("collap_2_ad_on_off", Kind::Boolean); }
  /// Hours between two reminders.
  static ZIRK::TovConfigValue notification_capping_time() { return Checked("notification_capping_time", Kind::Number); }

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
  /// Why `value` doesn't read as `kind`, if it doesn't.
  static std::optional<std::string> FaultOf(const ZIRK::TovConfigValue& value, Kind kind);
  static ZIRK::TovConfigValue Checked(const char* key, Kind kind);
};

}  // namespace Managers::Firebase
