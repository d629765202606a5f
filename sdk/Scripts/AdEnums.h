#pragma once

#include <array>
#include <string>

namespace ZIRK {

enum class AD_TYPE { Aoa, Banner, Inter, Reward, Native, MRecs, Collapse };

/// `Base` is the built-in fake network.
enum class AD_NETWORK { Base, Max, Admob, IronSource, Yandex };

/// What the caller of a show hears.
enum class AdUnitState {
  /// The request was refused or can't be served.
  None,
  /// The bridge accepted the request.
  PreOpen,
  Open,
  Click,
  /// The reward is earned, or the advert was seen through.
  Watched,
  Closed,
  /// Showing failed.
  Interupt,
};

/// What the SDK's listeners hear.
enum class AdUnitEvent {
  OnLoaded,
  OnLoadFailed,
  OnShowed,
  OnShowFailed,
  OnClick,
  OnClosed,
  OnImpression,
  OnPaid,
  OnRewarded,
  OnPreOpen,
};

enum class BannerPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
  Custom = -1,
};

/// The values of an enumeration from 0 to `last`, in ascending order.
template <auto last>
constexpr auto ValuesUpTo() {
  std::array<decltype(last), static_cast<std::size_t>(last) + 1> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<decltype(last)>(i);
  return values;
}
inline constexpr auto kAdTypes = ValuesUpTo<AD_TYPE::Collapse>();
inline constexpr auto kAdNetworks = ValuesUpTo<AD_NETWORK::Yandex>();
inline constexpr auto kAdUnitEvents = ValuesUpTo<AdUnitEvent::OnPreOpen>();

/// The names go into class names, object names, analytics events and the settings asset.
std::string ToString(AD_TYPE value);
std::string ToString(AD_NETWORK value);
std::string ToString(AdUnitState value);
std::string ToString(AdUnitEvent value);
std::string ToString(BannerPosition value);

}  // namespace ZIRK
