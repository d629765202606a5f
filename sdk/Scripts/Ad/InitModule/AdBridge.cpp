/*
 * Routes the game's advert calls to the network module that serves a unit, and decides whether a
 * show may start. Boot fills the listener table and then starts and registers the modules that
 * later lookups need. ShowAd picks a module and checks capping, readiness and other showing
 * adverts; a refusal is reported with its reason, otherwise the module takes over and the wrapped
 * callback restarts the capping clocks on closing. Clocks are kept per format and unit index,
 * though ShowAd checks the one at index 0.
 */
#include "sdk/Scripts/Ad/InitModule/AdBridge.h"

#include <algorithm>

#include "engine/touch/TouchInput.h"
#include "engine/ui/Canvas.h"
#include "sdk/Lib/MainThreadJobQueue.h"
#include "sdk/Lib/Poll.h"
#include "sdk/Lib/UpdateManager.h"
#include "sdk/Scripts/Ad/AdUnit/AdUnitModule.h"
#include "sdk/Scripts/Ad/AdUnit/NativeModule/AdNativeObject_UI.h"
#include "sdk/Scripts/Ad/IAppStateChange.h"
#include "sdk/Scripts/Ad/InitModule/Init_Admob.h"
#include "sdk/Scripts/Ad/InitModule/Init_Base.h"
#include "sdk/Scripts/Ad/InitModule/Init_Yandex.h"
#include "sdk/Scripts/GDPRScript.h"
#include "sdk/Scripts/TrackingDefault.h"

namespace ZIRK {
namespace {

using namespace engine;

constexpr int kNoticeSortOrder = 10000;
/// The top canvas grows and shrinks with the screen as from a landscape screen of this size.
constexpr Vec2 kTopCanvasReference{1920, 1080};
constexpr int kDebuggerTaps = 5;

bool IsFullScreen(AD_TYPE format) {
  return format == AD_TYPE::Aoa || format == AD_TYPE::Inter || format == AD_TYPE::Reward;
}

/// Neither capping nor another advert holds these back.
bool IsAlwaysAllowed(AD_TYPE format) { return format == AD_TYPE::Banner || format == AD_TYPE::MRecs; }

}  // namespace

void AdBridge::Boot() {
  if (!Tree().FindLive<GDPRScript>()) Object().Add<GDPRScript>();
  // Both helpers are asked for ahead of the modules, so they are there when a network queues its
  // first job.
  SdkLog::Info("Create Update Manager ==> {}", UpdateManager::Instant().Object().name);
  SdkLog::Info("Create main thread ==> {}", MainThreadJobQueue::wkr().Object().name);

  for (const AD_TYPE format : kAdTypes) {
    // Even an event without listeners needs its empty list, because the modules read the table
    // with at(), which throws on a missing key.
    for (const AdUnitEvent unitEvent : kAdUnitEvents) (*Callbacks)[format].Event.try_emplace(unitEvent);
  }
  Init_* const modules[] = {&Object().Add<Init_Admob>(), &Object().Add<Init_Base>(), &Object().Add<Init_Yandex>()};
  for (Init_* module : modules) {
    // Guarded so that one network's failure does not keep the others from starting; the module is
    // registered below all the same.
    Log::Guarded("the start of an ad network", [&] { module->InitSDK(ZIRK_Data::Shared(), Callbacks); });
    InitModules[module->adNetWork()] = module;
  }
  TrackingDefault::Instant().Init();
}

void AdBridge::ShowAd(AD_TYPE adType, int ID, AdStateCallback callback, bool isShowNoAd, const AdPlacement& placement) {
  // A cheat build shows nothing but plays a whole viewing to the callback, so code that waits for
  // the end carries on. Rewarded adverts still take the real path.
  if (ZIRK_Data::Shared().CHEAT_BUILD && adType != AD_TYPE::Reward) {
    SdkLog::Info("==> Cheat ad {}!", ToString(adType));
    for (const auto state : {AdUnitState::Open, AdUnitState::Closed, AdUnitState::Watched}) {
      PostState(callback, ID, state);
    }
    return;
  }

  SdkLog::Info("==> AdBridge Call Show Ad {}!", ToString(adType));
  Init_& module = GetModule(adType, ID);
  // A refused show never reaches PreOpen or the module: the callback gets None, and the listeners
  // get the reason with the placement.
  if (const char* reason = FindRefusal(module, adType, ID, isShowNoAd)) {
    PostState(callback, ID, AdUnitState::None);
    module.EventCallback(adType, AdUnitEvent::OnShowFailed, {ID, std::string(reason), ToDatum(placement)});
    return;
  }

  // Full-screen formats restart capping when they close, the others as soon as they are requested.
  // With a 60 s cap, an Inter opened at 10:00:00 and closed at 10:00:30 is held back until
  // 10:01:30.
  if (IsFullScreen(adType)) {
    callback = WithCappingRestart(std::move(callback));
  } else {
    ResetCappingTime(ID, adType);
  }
  try {
    // An exception from the caller's code is logged and does not stop the show.
    if (callback) callback(ID, AdUnitState::PreOpen);
  } catch (const std::exception& error) {
    Log::Error("Error on invoke PreOpen: {}", error.what());
  }
  module.ShowAsync(adType, std::move(callback), ID, placement);
}

// The order of the tests decides which reason is reported: an advert that is both capped and not
// loaded counts as capped, and the no-advert notice stays hidden. A banner is not asked whether it
// is loaded.
const char* AdBridge::FindRefusal(Init_& module, AD_TYPE adType, int ID, bool isShowNoAd) {
  if (float timeRemain = 0; !checkCappingTime(timeRemain, adType, 0)) {
    SdkLog::Info("==> {} still capping time in {} seconds!", ToString(adType), timeRemain);
    return "Capping_time";
  }
  if (adType != AD_TYPE::Banner && !module.IsAdLoaded(adType, ID)) {
    if (isShowNoAd && FindCanvas()) _noAdText->SetActive(true);
    SdkLog::Info("==> Ad {}_{} not loaded yet !", ToString(adType), ToString(module.adNetWork()));
    return "AD_not_ready";
  }
  if (IsAnyUnitShowing(adType)) {
    SdkLog::Info("==> Other ad showing, skip this {} !", ToString(adType));
    return "Another_AD_showing";
  }
  return nullptr;
}

AdStateCallback AdBridge::WithCappingRestart(AdStateCallback callback) {
  return [self = Ref(this), callback = std::move(callback)](int ID, AdUnitState state) {
    if (callback) callback(ID, state);
    // One closing restarts all three full-screen clocks, so closing an Aoa also holds back the
    // next Inter. The caller's callback has already run and saw the old clocks.
    if (self && state == AdUnitState::Closed) self->ResetCappingTime({AD_TYPE::Inter, AD_TYPE::Aoa, AD_TYPE::Reward});
  };
}

void AdBridge::ShowAd(SceneObject& parent, int ID, const AdPlacement& placement, float MinX, float MinY, float MaxX,
                      float MaxY) {
  const NativeViewTable* views = getNativeObject();
  // Without a view for this ID the request ends here, with no callback and no event.
  if (!views || !views->contains(ID)) return;
  // The view is looked up when it opens, since the unit makes it again if it was lost with an earlier host.
  const auto showView = [=, self = Ref(this), host = Ref(parent)](int, AdUnitState state) {
    // Opening comes later than the request, so the bridge and the host may be gone by now.
    if (state != AdUnitState::Open || !self || !host) return;
    if (const auto& view = self->getNativeObject()->at(ID)) view->Show(*host, ID, MinX, MinY, MaxX, MaxY);
  };
  ShowAd(AD_TYPE::Native, ID, showView, false, placement);
}

void AdBridge::HideAd(AD_TYPE adType, int ID) { GetModule(adType, ID).Hide(adType, ID); }

void AdBridge::LoadAd(AD_TYPE adType, int ID) { GetModule(adType, ID).Load(adType, ID); }

bool AdBridge::IsAdLoaded(AD_TYPE adType, int ID) {
  const Init_& module = GetModule(adType, ID);
  SdkLog::Info("==>check ad loaded {}", ToString(module.adNetWork()));
  return module.IsAdLoaded(adType, ID);
}

bool AdBridge::isInitDone() const {
  // A network for which the settings hold no units does not block this, since a format without ids
  // also marks its module as done.
  return std::ranges::all_of(InitModules, [](const auto& entry) { return entry.second->isInitDone(); });
}

void AdBridge::SetCappingTime(SecondsProvider time, AD_TYPE adType, bool isShowStart, int ID) {
  // An empty clock stands for a format not shown yet. The entry is made even so, because
  // ResetCappingTime starts only clocks it finds. Clock and length are written together, as
  // checkCappingTime expects a length wherever a clock runs.
  _cappingTimeCounts[adType][ID] = isShowStart ? std::nullopt : std::optional(App().Now());
  _cappingTimes[adType][ID] = std::move(time);
}

void AdBridge::ResetCappingTime(int ID, AD_TYPE adType) {
  const auto clocks = _cappingTimeCounts.find(adType);
  // No clock is created for a format without capping: it would have no length, and the at() lookup
  // in checkCappingTime would throw.
  if (clocks != _cappingTimeCounts.end() && clocks->second.contains(ID)) clocks->second[ID] = App().Now();
}

void AdBridge::ResetCappingTime(const std::vector<AD_TYPE>& adTypes) {
  for (const AD_TYPE format : adTypes) ResetCappingTime(0, format);
}

bool AdBridge::checkCappingTime(float& timeRemain, AD_TYPE adType, int ID) const {
  timeRemain = 0;
  const auto clocks = _cappingTimeCounts.find(adType);
  // The early exits leave timeRemain at 0, so the caller can read it whatever the result.
  if (IsAlwaysAllowed(adType) || clocks == _cappingTimeCounts.end()) return true;
  const auto start = clocks->second.find(ID);
  if (start == clocks->second.end() || !start->second) return true;

  const auto elapsed = static_cast<float>(App().Now() - *start->second);
  // With a length of 30 s and 12 s elapsed, 18 remain and the format is held back; after 31 s the
  // result is -1 and it passes.
  timeRemain = _cappingTimes.at(adType).at(ID)() - elapsed;
  SdkLog::Info("==> Check capping: time remain: {} -- count time: {} ", timeRemain, elapsed);
  return timeRemain <= 0;
}

bool AdBridge::checkCappingTime(AD_TYPE adType) const {
  float timeRemain = 0;
  return checkCappingTime(timeRemain, adType, 0);
}

void AdBridge::SetReload(bool isReload, const std::vector<AD_TYPE>& adTypes) {
  auto& keepTrying = ZIRK_Data::Shared().KeepTryReload;
  for (const AD_TYPE format : adTypes) {
    // The test keeps operator[] from adding a format that the settings do not list.
    if (keepTrying.contains(format)) keepTrying[format] = isReload;
  }
}

void AdBridge::AddCallback(AD_TYPE adType, AdUnitEvent unitEvent, AdEventListener listener) {
  // Stored listeners are called without a test, so an empty one must not get in.
  if (!listener) return;
  const auto table = Callbacks;
  // A listener may be added before Boot has filled the table, so this waits until its list exists.
  // The captured share keeps the table alive meanwhile.
  PollUntil([=] { return table->contains(adType) && table->at(adType).Event.contains(unitEvent); },
            [=] { table->at(adType).Event.at(unitEvent).push_back(listener); });
}

Init_& AdBridge::GetModule(AD_NETWORK network) const {
  return *InitModules.at(InitModules.contains(network) ? network : AD_NETWORK::Base);
}

Init_& AdBridge::GetModule(AD_TYPE adType, int ID) const {
  const ZIRK_Data& settings = ZIRK_Data::Shared();
  // Without settings for the format the fake network takes the request, whatever the ID.
  if (settings.isMissing || !settings.adUnits.contains(adType)) return GetModule(AD_NETWORK::Base);
  const auto count = std::ssize(settings.adUnits.at(adType).AdUnitDatas);
  // With two units listed, IDs 0 and 1 pass and ID 2 throws.
  if (ID < count) return GetModule(settings.getAdNetOfID(adType, ID));
  throw std::out_of_range(fmt::format("your {0} only has {1} IDs! \nwhat do u mean: \"Show {0} ID number {2}\"?",
                                      ToString(adType), count, ID));
}

const NativeViewTable* AdBridge::getNativeObject() const {
  if (!InitModules.contains(AD_NETWORK::Admob)) return nullptr;
  const DictUnitModule& units = InitModules.at(AD_NETWORK::Admob)->AdUnitModules();
  if (!units.contains(AD_TYPE::Native)) return nullptr;
  // The unit is held as a plain AdUnitModule, so the cast finds out whether it keeps views. The
  // table belongs to the unit, and the returned pointer must not outlive it.
  const auto* source = dynamic_cast<const INativeAdSource*>(units.at(AD_TYPE::Native).Get());
  return source ? &source->NativeObjects() : nullptr;
}

bool AdBridge::FindCanvas() {
  if (!_noAdText) {
    _noAdText = Tree().Instantiate("AD/NoAd");
    if (!_noAdText) return false;
    // Starts hidden, so a call to FindCanvas alone shows the player nothing; FindRefusal switches
    // it on.
    _noAdText->SetActive(false);
  }
  if (!_topCanvas) {
    _topCanvas = Tree().Build("TopCanvas", [](SceneObject& canvas) {
      Canvas::AddTo(canvas, kNoticeSortOrder, Canvas::RenderMode::ScreenSpaceOverlay, kTopCanvasReference);
    });
  }
  _noAdText->SetParent(*_topCanvas);
  return true;
}

bool AdBridge::IsAnyUnitShowing(AD_TYPE adType) const {
  if (IsAlwaysAllowed(adType)) return false;
  // Units of all networks and formats count, so an Inter on one network is refused while a Reward
  // on another is showing.
  for (const auto& [network, module] : InitModules) {
    for (const auto& [format, unit] : module->AdUnitModules()) {
      if (unit->IsUnitShowed()) return true;
    }
  }
  return false;
}

void AdBridge::OnFocus(bool focused) {
  // Aoa capping, if set, counts from the moment of leaving: with 30 s, a return after 10 s is
  // still capped and one after 40 s is not.
  if (!focused) ResetCappingTime(0, AD_TYPE::Aoa);
  for (IAppStateChange* listener : Tree().Root().AllInChildren<IAppStateChange>()) {
    // A listener has to be a Component too, or this cast throws std::bad_cast. Those on the
    // bridge's own object are passed over.
    const auto& component = dynamic_cast<Component&>(*listener);
    if (!component.IsLive() || &component.Object() == &Object()) continue;
    listener->OnAppStateChanged(focused ? AppState::Foreground : AppState::Background);
  }
}

// The hidden way to a network's debugger: hold three fingers down and tap five times with a fourth.
void AdBridge::OnFrame() {
  const ZIRK_Data& settings = ZIRK_Data::Shared();
  if (!settings.IsMediationDebugger) return;
  const auto touches = App().Touches().Current();
  // Dropping below three fingers clears the count, so the taps must all fall within one hold.
  if (touches.size() <= 2) {
    _devTapCount = 0;
    return;
  }

  const int width = App().GetScreen().width;
  const float spread = glm::distance(touches[0].position, touches[1].position);
  SdkLog::Info("===> 3 finger trigger {}--{}--{}", _devTapCount, width, spread);
  if (touches.size() == 4 && touches[3].phase == TouchPhase::Ended) ++_devTapCount;
  if (_devTapCount < kDebuggerTaps) return;

  _devTapCount = 0;
  // The distance between the first two touches picks the debugger: on a screen 1000 wide, less
  // than 500 opens the configured network's, and 500 or more AdMob's.
  if (spread < static_cast<float>(width / 2)) return InitModules.at(settings.MEDIATION_NETWORK)->ShowAdDebugger();
  SdkLog::Info("===> Open admob Debugger");
  InitModules.at(AD_NETWORK::Admob)->ShowAdDebugger();
}

}  // namespace ZIRK
