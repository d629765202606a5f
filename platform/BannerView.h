#pragma once

#include <variant>

#include "engine/core/Math.h"
#include "platform/AdMob.h"

namespace platform {

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class AdSize { Banner, AnchoredAdaptive, MediumRectangle };
inline constexpr engine::Vec2 kMediumRectangleDp{300, 250};

/// In density-independent units from the screen's top-left corner.
struct AdOffset {
  int x = 0;
  int y = 0;
};

struct BannerLayout {
  AdSize size = AdSize::Banner;
  std::variant<AdPosition, AdOffset> place;
};

/// The text extras of a request.
using AdRequest = std::map<std::string, std::string>;

/// An AdMob advert beside the game. It is seen while it is shown and holds an advert.
class BannerView {
 public:
  virtual ~BannerView() = default;

  engine::Event<> onLoaded;
  engine::Event<AdError> onLoadFailed;
  engine::Event<AdValue> onPaid;
  engine::Event<> onImpression;
  engine::Event<> onClicked;
  /// For a collapsible advert: it has expanded, and it has collapsed.
  engine::Event<> onOpened;
  engine::Event<> onClosed;

  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace platform
