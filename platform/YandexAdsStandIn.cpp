#include "platform/YandexAdsStandIn.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/resources/Json.h"
#include "platform/Connectivity.h"
#include "platform/Density.h"
#include "platform/standin/Later.h"
#include "platform/standin/SystemWindow.h"
#include "platform/standin/TestAdvertView.h"
#include "platform/standin/TestBanner.h"

namespace platform {
namespace {

using engine::Vec2;

constexpr int kLowestStickyDp = 50;
constexpr int kHighestStickyDp = 90;
constexpr float kStickyShare = 0.15f;
/// By `YandexAds::Position`.
constexpr Vec2 kAnchors[] = {{0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}};
/// Where a banner goes whose position Yandex does not know.
constexpr Vec2 kUnknownPlace{0.5f, 0};

// Good for one showing: the first `Show` or a `Destroy` sets `spent_`, and nothing clears it.
class TestYandexAd : public YandexFullScreenAd, public std::enable_shared_from_this<TestYandexAd> {
 public:
  TestYandexAd(YandexAdsStandIn& client, FullScreenFormat format, std::string adUnitId)
      : client_(client), format_(format), adUnitId_(std::move(adUnitId)) {}

  YandexAdInfo GetInfo() const override { return {adUnitId_}; }
  // A window that is already open stays open and goes on raising events; only a later `Show` is
  // refused.
  void Destroy() override { spent_ = true; }

  void Show() override {
    // The callbacks share ownership, so the advert lives until they are gone even if the caller
    // drops it.
    const auto self = shared_from_this();
    // Marked before `failToShow` is looked at, so a showing that fails uses the advert up too.
    if (std::exchange(spent_, true))
      return Later(0, [self] { self->onFailedToShow.Raise("The ad was shown already"); });
    if (client_.failToShow) return Later(0, [self] { self->onFailedToShow.Raise("The ad could not be shown"); });
    TestAdvertView::Show({
        .network = "Yandex",
        .format = format_,
        .onOpened =
            [self] {
              self->onShown.Raise();
              self->onImpression.Raise({self->client_.Impression(self->adUnitId_)});
            },
        .onClicked = [self] { self->onClicked.Raise(); },
        .onRewarded = [self] { self->onRewarded.Raise(); },
        .onClosed = [self] { self->onDismissed.Raise(); },
    });
  }

 private:
  YandexAdsStandIn& client_;
  FullScreenFormat format_;
  std::string adUnitId_;
  bool spent_ = false;
};

class TestYandexLoader : public YandexAdLoader, public std::enable_shared_from_this<TestYandexLoader> {
 public:
  TestYandexLoader(YandexAdsStandIn& client, FullScreenFormat format) : client_(client), format_(format) {}

  void Load(const std::string& adUnitId) override {
    const auto error = client_.TakeRequest(adUnitId);
    // The error was settled when the load was asked for; going offline or setting `noFill` during
    // the wait changes nothing for this one.
    Later(client_.loadSeconds, [self = shared_from_this(), adUnitId, error] {
      if (error) return self->onFailedToLoad.Raise({adUnitId, *error});
      self->onLoaded.Raise(std::make_shared<TestYandexAd>(self->client_, self->format_, adUnitId));
    });
  }

 private:
  YandexAdsStandIn& client_;
  FullScreenFormat format_;
};

class TestYandexBanner : public YandexBanner, public std::enable_shared_from_this<TestYandexBanner> {
 public:
  TestYandexBanner(YandexAdsStandIn& client, std::string adUnitId, TestBanner::Layout layout)
      : client_(client), adUnitId_(std::move(adUnitId)), banner_(std::move(layout)) {}

  // Kept out of the constructor because `weak_from_this` gives nothing until a shared pointer owns
  // the banner. `CreateBanner` calls it straight after `make_shared`.
  void Connect() {
    // The callbacks are stored in `banner_`, a member of this object, so a strong pointer in them
    // would keep the banner alive for ever. `destroyed_` is read when a callback runs, which also
    // silences an impression that was put off before `Destroy`.
    const auto raise = [weak = weak_from_this()](auto react) {
      return [weak, react] {
        if (const auto self = weak.lock(); self && !self->destroyed_) react(*self);
      };
    };
    // Seen in the frame of the call that showed it, and told on a later one.
    banner_.onImpression = [tell = raise([](TestYandexBanner& self) {
                              self.onImpression.Raise({self.client_.Impression(self.adUnitId_)});
                            })] { Later(0, tell); };
    banner_.onClicked = raise([](TestYandexBanner& self) { self.onClicked.Raise(); });
    banner_.onCollapsed = [] {};
  }

  void LoadAd() override {
    const auto error = client_.TakeRequest(adUnitId_);
    Later(client_.loadSeconds, [self = shared_from_this(), error] {
      if (self->destroyed_) return;
      if (error) return self->onFailedToLoad.Raise(*error);
      // Set before the event, so that a handler that calls `Show` right away finds the advert.
      self->arrived_ = true;
      self->onLoaded.Raise();
    });
  }

  void Show() override {
    if (destroyed_) return;
    // `Fill` runs once per arrival; a `Show` after `Hide` with nothing newly loaded only makes the
    // banner visible.
    if (std::exchange(arrived_, false)) banner_.Fill(false);
    banner_.SetVisible(true);
  }

  void Hide() override { banner_.SetVisible(false); }

  void Destroy() override {
    // Comes before `Remove`, so that a callback during the removal is already silenced.
    destroyed_ = true;
    banner_.Remove();
  }

 private:
  YandexAdsStandIn& client_;
  std::string adUnitId_;
  TestBanner banner_;
  bool arrived_ = false;
  bool destroyed_ = false;
};

}  // namespace

void YandexAdsStandIn::ShowDebugPanel() {
  std::string report = "Yandex adverts are served by a stand-in.";
  // A unit "a" that was asked for twice adds the line "a: 2 requested", failed loads included.
  for (const auto& [unitId, count] : requests) report += fmt::format("\n{}: {} requested", unitId, count);
  ShowDialog("DebugPanel", "Test debug panel", report, {{"close", "Close"}});
}

std::shared_ptr<YandexAdLoader> YandexAdsStandIn::CreateLoader(FullScreenFormat format) {
  return std::make_shared<TestYandexLoader>(*this, format);
}

std::shared_ptr<YandexBanner> YandexAdsStandIn::CreateBanner(const std::string& adUnitId, YandexBannerSize size,
                                                             int position) {
  // The position is a plain int, so it is checked before it indexes `kAnchors`: 7, `BottomCenter`,
  // gives (0.5, 0), while 9 or -1 falls back to `kUnknownPlace`.
  const bool known = position >= TopLeft && position <= BottomRight;
  const Vec2 anchor = known ? kAnchors[position] : kUnknownPlace;
  TestBanner::Layout layout{
      .name = adUnitId, .network = "Yandex", .sizeDp = Vec2(size.width, size.height), .anchor = anchor};
  const auto banner = std::make_shared<TestYandexBanner>(*this, adUnitId, std::move(layout));
  banner->Connect();
  return banner;
}

YandexBannerSize YandexAdsStandIn::StickySize(int width) const {
  // The height is a share of the width, cut to a whole number and then held within the limits: 320
  // gives 48, raised to 50; 411 gives 61; 800 gives 120, lowered to 90.
  const int height = static_cast<int>(static_cast<float>(width) * kStickyShare);
  return {width, std::clamp(height, kLowestStickyDp, kHighestStickyDp)};
}

// On a screen with twice `kBaseDpi`, 101 pixels are 50 dp, as the fraction is cut off.
int YandexAdsStandIn::PixelsToDp(float pixels) const { return static_cast<int>(pixels * kBaseDpi / ScreenDpi()); }

std::optional<std::string> YandexAdsStandIn::TakeRequest(const std::string& adUnitId) {
  // Counted before the checks, so refused loads show in `requests` too. Being offline takes
  // precedence over `noFill`.
  ++requests[adUnitId];
  if (!engine::App().Service<Connectivity>().IsOnline()) return "Network error";
  if (noFill) return "No fill";
  return std::nullopt;
}

std::string YandexAdsStandIn::Impression(const std::string& adUnitId) const {
  // Goes out as it stands, without the unit id or a check that it is JSON.
  if (impressionData) return *impressionData;
  return engine::DumpJson(
      {{"ad_unit_id", adUnitId}, {"currency", "USD"}, {"precision", "estimated"}, {"revenueUSD", revenueUSD}});
}

}  // namespace platform
