/*
 * Plays the part of AdMob's banners with a test banner. A load is counted and judged at once but
 * answered after `loadSeconds`; its advert then waits in `arrived_` until the view is shown, or
 * appears directly if it already is. Events go out through the client's event thread. Each view
 * keeps a plain reference to the client, which must outlive it.
 */
#include "platform/AdMobStandIn.h"
#include "platform/BannerView.h"
#include "platform/Density.h"
#include "platform/standin/Later.h"
#include "platform/standin/TestBanner.h"

namespace platform {
namespace {

using engine::Vec2;

constexpr Vec2 kBannerDp{320, 50};
constexpr float kAdaptiveHeightDp = 56;
/// By `AdPosition`.
constexpr Vec2 kAnchors[] = {{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5f, 0.5f}};

TestBanner::Layout LayOut(const std::string& unitId, const BannerLayout& asked) {
  TestBanner::Layout layout{.name = unitId, .network = "AdMob", .sizeDp = kBannerDp};
  if (asked.size == AdSize::AnchoredAdaptive) layout.sizeDp = Vec2(ScreenWidthDp(), kAdaptiveHeightDp);
  if (asked.size == AdSize::MediumRectangle) layout.sizeDp = kMediumRectangleDp;
  // An offset is measured from the anchor (0, 1) with its y reversed: (10, 20) becomes (10, -20).
  if (const auto* offset = std::get_if<AdOffset>(&asked.place)) {
    layout.anchor = {0, 1};
    layout.offsetDp = Vec2(offset->x, -offset->y);
  } else {
    layout.anchor = kAnchors[static_cast<int>(std::get<AdPosition>(asked.place))];
  }
  return layout;
}

class TestBannerView : public BannerView, public std::enable_shared_from_this<TestBannerView> {
 public:
  TestBannerView(AdMobStandIn& client, const std::string& unitId, const BannerLayout& layout)
      : client_(client), unitId_(unitId), banner_(LayOut(unitId, layout)) {}

  // Can't be done in the constructor: `weak_from_this` gives an empty pointer until a `shared_ptr`
  // owns the view, and clicks would then go unreported.
  void Connect() {
    banner_.onImpression = [this] {
      if (banner_.IsExpanded()) client_.Thread().Raise(onOpened);
      client_.Thread().Raise(onImpression);
      client_.Thread().Raise(onPaid, client_.impressionValue);
    };
    banner_.onClicked = [weak = weak_from_this()] {
      if (const auto self = weak.lock()) self->client_.Thread().Raise(self->onClicked);
    };
    banner_.onCollapsed = [weak = weak_from_this()] {
      if (const auto self = weak.lock()) self->client_.Thread().Raise(self->onClosed);
    };
  }

  void LoadAd(const AdRequest& request) override {
    client_.lastExtras = request;
    const auto error = client_.TakeRequest(unitId_);
    // The closure holds the view, so it lives until the answer even if its owner lets go of it
    // meanwhile.
    Later(client_.loadSeconds, [self = shared_from_this(), error, expanded = request.contains("collapsible")] {
      if (error) return self->client_.Thread().Raise(self->onLoadFailed, *error);
      self->client_.Thread().Raise(self->onLoaded);
      self->arrived_ = expanded;
      if (self->shown_) self->Show();
    });
  }

  void Show() override {
    shown_ = true;
    // Tests whether an advert waits, not whether it is collapsible. Taking it out of `arrived_`
    // makes each advert fill the banner once; showing the view again after `Hide` only makes it
    // visible.
    if (const auto expanded = std::exchange(arrived_, std::nullopt)) banner_.Fill(*expanded);
    banner_.SetVisible(true);
  }

  void Hide() override {
    shown_ = false;
    banner_.SetVisible(false);
  }

 private:
  AdMobStandIn& client_;
  std::string unitId_;
  TestBanner banner_;
  bool shown_ = false;
  /// An advert waits to be shown; true if it is a collapsible one.
  std::optional<bool> arrived_;
};

}  // namespace

std::shared_ptr<BannerView> AdMobStandIn::CreateBanner(const std::string& unitId, const BannerLayout& layout) {
  const auto view = std::make_shared<TestBannerView>(*this, unitId, layout);
  view->Connect();
  return view;
}

}  // namespace platform
