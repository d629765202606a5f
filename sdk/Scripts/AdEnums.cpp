/*
 * Turns the advert enumerations into text by using each value as an index into a list of names.
 * The lists must therefore keep the order of the enumerators in the header, and a new enumerator
 * needs its name at the same place.
 */
#include "sdk/Scripts/AdEnums.h"

namespace ZIRK {
namespace {

// A value beyond the list gives its number as text: 7 as an AD_TYPE reads "7". A negative value
// becomes a huge index in the unsigned cast, so it takes the same way out.
template <class Enum>
std::string NameAmong(std::initializer_list<const char*> names, Enum value) {
  const auto index = static_cast<std::size_t>(value);
  return index < names.size() ? names.begin()[index] : std::to_string(static_cast<int>(value));
}

}  // namespace

std::string ToString(AD_TYPE value) {
  return NameAmong({"Aoa", "Banner", "Inter", "Reward", "Native", "MRecs", "Collapse"}, value);
}

std::string ToString(AD_NETWORK value) { return NameAmong({"Base", "Max", "Admob", "IronSource", "Yandex"}, value); }

std::string ToString(AdUnitState value) {
  return NameAmong({"None", "PreOpen", "Open", "Click", "Watched", "Closed", "Interupt"}, value);
}

std::string ToString(AdUnitEvent value) {
  return NameAmong({"OnLoaded", "OnLoadFailed", "OnShowed", "OnShowFailed", "OnClick", "OnClosed", "OnImpression",
                    "OnPaid", "OnRewarded", "OnPreOpen"},
                   value);
}

std::string ToString(BannerPosition value) {
  // Custom is -1 and has no place in the list; without this line it would read "-1".
  if (value == BannerPosition::Custom) return "Custom";
  return NameAmong({"TopLeft", "TopCenter", "TopRight", "Centered", "CenterLeft", "CenterRight", "BottomLeft",
                    "BottomCenter", "BottomRight"},
                   value);
}

}  // namespace ZIRK
