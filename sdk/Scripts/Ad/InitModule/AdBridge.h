#pragma once

#include "sdk/Lib/Singleton.h"
#include "sdk/Scripts/Ad/AdCallbacks.h"
#include "sdk/Scripts/Ad/AdUnit/NativeModule/INativeAdSource.h"

namespace ZIRK {

class Init_;

using DictAdInitModule = std::map<AD_NETWORK, engine::Ref<Init_>>;
using DictCappingTime = std::map<AD_TYPE, std::map<int, std::optional<engine::DateTime>>>;
/// Gives a number of seconds, and is asked afresh each time.
using SecondsProvider = std::function<float()>;
using DictCappingLength = std::map<AD_TYPE, std::map<int, SecondsProvider>>;

/// The game's only door to advertising. Its first use boots the SDK. An `ID` is a unit's place in its format's list in
/// the settings; one beyond the list is thrown back at the caller.
class AdBridge : public Singleton<AdBridge> {
 public:
  static constexpr char kTypeName[] = "AdBridge";

  /// The listener table, shared with every network module.
  const std::shared_ptr<DictUnitCallback> Callbacks = std::make_shared<DictUnitCallback>();

  /// `PreOpen` reaches the callback before this returns; a refusal's `None` on a later frame. With `isShowNoAd` the
  /// player is told when no advert is ready.
  void ShowAd(AD_TYPE adType, int ID = 0, AdStateCallback callback = {}, bool isShowNoAd = false,
              const AdPlacement& placement = {});
  /// Shows a native unit inside `parent`, between the given anchors.
  void ShowAd(engine::SceneObject& parent, int ID, const AdPlacement& placement, float MinX = 0, float MinY = 0,
              float MaxX = 1, float MaxY = 1);
  void HideAd(AD_TYPE adType, int ID = 0);
  void LoadAd(AD_TYPE adType, int ID = 0);
  bool IsAdLoaded(AD_TYPE adType, int ID = 0);
  bool isInitDone() const;

  /// With `isShowStart` the format passes until its first show; otherwise capping runs from now.
  void SetCappingTime(SecondsProvider time, AD_TYPE adType, bool isShowStart, int ID = 0);
  void ResetCappingTime(int ID, AD_TYPE adType);
  void ResetCappingTime(const std::vector<AD_TYPE>& adTypes);
  bool checkCappingTime(float& timeRemain, AD_TYPE adType, int ID) const;
  bool checkCappingTime(AD_TYPE adType) const;
  const DictCappingLength& CappingTimes() const { return _cappingTimes; }

  void SetReload(bool isReload, const std::vector<AD_TYPE>& adTypes);
  void AddCallback(AD_TYPE adType, AdUnitEvent unitEvent, AdEventListener listener);

  /// The fake network's module serves a network that has none.
  Init_& GetModule(AD_NETWORK network) const;
  Init_& GetModule(AD_TYPE adType, int ID) const;
  /// Null without a native unit on AdMob.
  const NativeViewTable* getNativeObject() const;
  /// Makes the no-advert notice and its canvas if the scene has none. False if there is no template for it.
  bool FindCanvas();
  bool IsAnyUnitShowing(AD_TYPE adType) const;

 protected:
  void Boot() override;
  void OnFrame() override;
  void OnFocus(bool focused) override;

 private:
  /// The reason, for the tracking, why the advert can't be shown now; null if it can.
  const char* FindRefusal(Init_& module, AD_TYPE adType, int ID, bool isShowNoAd);
  AdStateCallback WithCappingRestart(AdStateCallback callback);

  DictAdInitModule InitModules;
  engine::Ref<engine::SceneObject> _topCanvas;
  engine::Ref<engine::SceneObject> _noAdText;
  int _devTapCount = 0;
  DictCappingTime _cappingTimeCounts;
  DictCappingLength _cappingTimes;
};

}  // namespace ZIRK
