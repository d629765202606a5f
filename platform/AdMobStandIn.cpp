/*
 * Answers requests for full-screen adverts with test ones, and keeps the request counts and
 * failure switches that the banners and native adverts use too. Callbacks and events go through
 * the event thread, with a delay where the answer to a request should take time. An advert can be
 * used for one call of `Show`, whether or not that succeeds.
 */
#include "platform/AdMobStandIn.h"

#include "engine/core/Application.h"
#include "platform/Connectivity.h"
#include "platform/standin/SystemWindow.h"
#include "platform/standin/TestAdvertView.h"

namespace platform {
namespace {

// The codes follow from the order, 0 to 3, so an entry put in between changes those after it.
enum ErrorCode { kInternalError, kAdReused, kNetworkError, kNoFill };

class TestFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<TestFullScreenAd> {
 public:
  TestFullScreenAd(AdMobStandIn& client, FullScreenFormat format, std::string unitId)
      : client_(client), format_(format), unitId_(std::move(unitId)) {}

  // Doesn't look at `failToShow`, so an advert may claim that it can be shown and then fail to
  // open.
  bool CanShow() const override { return !spent_; }
  void Destroy() override { spent_ = true; }
  std::string ResponseInfo() const override { return "Test advert for " + unitId_; }

  void Show(std::function<void()> onRewardEarned) override {
    EventThread& thread = client_.Thread();
    // Marks the advert as spent before anything else can fail: after a failure through
    // `failToShow`, a second try reports a used advert. So does showing one that was destroyed.
    if (std::exchange(spent_, true)) return thread.Raise(onFailedToOpen, AdError{kAdReused, "The ad was already used"});
    if (client_.failToShow) return thread.Raise(onFailedToOpen, AdError{kInternalError, "The ad could not be shown"});

    // The callbacks hold the advert, so it stays alive for the view even if the game drops it
    // while it is open.
    const auto self = shared_from_this();
    TestAdvertView::Show({
        .network = "AdMob",
        .format = format_,
        .onOpened = [self] { self->ReportOpening(); },
        .onClicked = [self] { self->client_.Thread().Raise(self->onClicked); },
        .onRewarded =
            [self, onRewardEarned] {
              // With `rewardsPerAdvert` at 2 the callback is posted twice, at 0 not at all. An
              // empty callback is never posted.
              for (int i = 0; onRewardEarned && i < self->client_.rewardsPerAdvert; ++i) {
                self->client_.Thread().Post(onRewardEarned);
              }
            },
        .onClosed = [self] { self->client_.Thread().Raise(self->onClosed); },
    });
  }

 private:
  void ReportOpening() {
    client_.Thread().Raise(onOpened);
    client_.Thread().Raise(onImpression);
    client_.Thread().Raise(onPaid, client_.impressionValue);
  }

  AdMobStandIn& client_;
  FullScreenFormat format_;
  std::string unitId_;
  bool spent_ = false;
};

}  // namespace

void AdMobStandIn::Initialize(std::function<void(AdapterStates)> onInitialized) {
  const AdapterStates states{{"Liftoff Monetize", AdapterState::Ready}, {"Mintegral", AdapterState::Ready}};
  thread_.Post([=] { onInitialized(states); }, initSeconds);
}

std::optional<AdError> AdMobStandIn::TakeRequest(const std::string& unitId) {
  // Counted before the checks, so failed requests are included. Being offline takes precedence
  // over `noFill`.
  ++requests[unitId];
  if (!engine::App().Service<Connectivity>().IsOnline()) return AdError{kNetworkError, "Network error"};
  if (noFill) return AdError{kNoFill, "No fill"};
  return std::nullopt;
}

void AdMobStandIn::LoadFullScreen(FullScreenFormat format, const std::string& unitId, FullScreenLoaded onLoaded) {
  const auto error = TakeRequest(unitId);
  // Exactly one of `advert` and `error` is set, as `FullScreenLoaded` promises.
  const auto advert = error ? nullptr : std::make_shared<TestFullScreenAd>(*this, format, unitId);
  thread_.Post([=] { onLoaded(advert, error); }, loadSeconds);
}

void AdMobStandIn::OpenAdInspector(std::function<void(std::optional<AdError>)> onClosed) {
  std::string report = adapterConsent.liftoffGdpr ? "Adapters: consent given" : "Adapters: no consent";
  for (const auto& [unitId, count] : requests) report += fmt::format("\n{}: {} requested", unitId, count);
  const auto close = [this, onClosed] { thread_.Post([onClosed] { onClosed(std::nullopt); }); };
  ShowDialog("AdInspector", "Test ad inspector", report, {{"close", "Close", close}});
}

void AdMobStandIn::SetLiftoffGdprStatus(bool consent, const std::string& messageVersion) {
  adapterConsent.liftoffGdpr = consent;
  adapterConsent.liftoffMessageVersion = messageVersion;
}

}  // namespace platform
