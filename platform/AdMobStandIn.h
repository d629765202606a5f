#pragma once

#include <set>
#include <vector>

#include "platform/AdMob.h"
#include "platform/standin/EventThread.h"

namespace platform {

/// Serves test adverts in AdMob's place. The public members steer it and show what it was told.
class AdMobStandIn : public AdMob {
 public:
  struct AdapterConsent {
    bool liftoffGdpr = false;
    std::string liftoffMessageVersion;
    bool liftoffCcpa = false;
    bool mintegral = false;
  };

  float initSeconds = 0.1f;
  float loadSeconds = 0.3f;
  bool noFill = false;
  bool failToShow = false;
  /// How often a watched rewarded advert reports its reward, as a network that repeats itself would.
  int rewardsPerAdvert = 1;
  AdValue impressionValue{2500, "USD"};

  /// What every native advert holds from the next load on. Pictures are resource paths; an empty one is absent.
  struct NativeAssets {
    std::vector<std::string> images{"AD/poster"};
    std::string icon = "AD/icon";
    std::optional<std::string> headline = "Lumbrie's test advert";
    std::string adChoices = "AD/adchoices";
    std::optional<std::string> callToAction = "Install";
    std::optional<std::string> advertiser = "AdMob test ads";
    std::optional<std::string> body = "A native test advert, drawn by the game from the advert's pictures and texts.";
    std::optional<std::string> price = "Free";
    std::optional<std::string> store = "Test store";
  };
  NativeAssets nativeAssets;
  /// The native assets, by the names of `NativeAssets`, whose objects the adverts refuse to register.
  std::set<std::string> refusedRegistrations;

  AdapterConsent adapterConsent;
  /// How many loads each unit id has asked for.
  std::map<std::string, int> requests;
  /// Of the last banner request.
  std::map<std::string, std::string> lastExtras;

  void Initialize(std::function<void(AdapterStates)> onInitialized) override;
  void LoadFullScreen(FullScreenFormat format, const std::string& unitId, FullScreenLoaded onLoaded) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, const BannerLayout& layout) override;
  std::shared_ptr<NativeAdLoader> CreateNativeAdLoader(const std::string& unitId) override;
  void OpenAdInspector(std::function<void(std::optional<AdError>)> onClosed) override;
  void SetLiftoffGdprStatus(bool consent, const std::string& messageVersion) override;
  void SetLiftoffCcpaStatus(bool optedIn) override { adapterConsent.liftoffCcpa = optedIn; }
  void SetMintegralConsentStatus(bool consent) override { adapterConsent.mintegral = consent; }

  /// Counts a load request of any format, and gives the reason if it is going to fail.
  std::optional<AdError> TakeRequest(const std::string& unitId);
  EventThread& Thread() { return thread_; }
  /// How many of the native loaders it made are still held by someone.
  int HeldNativeLoaders() const;

 private:
  EventThread thread_;
  std::vector<std::weak_ptr<NativeAdLoader>> nativeLoaders_;
};

}  // namespace platform
