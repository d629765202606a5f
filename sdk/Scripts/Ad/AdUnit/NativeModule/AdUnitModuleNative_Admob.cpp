/*
 * Requests native adverts, puts their assets into a view and registers the objects that show them.
 * Load starts a request; its answer comes back through OnMainThread to HandleNativeAdLoaded, which
 * stores the advert and fills the view through CreateNativeAd, or to HandleAdFailedToLoad, which
 * waits and loads again. Views, adverts and current loaders sit in maps under the unit's index, so
 * a unit can have an advert without a live view, or a view without an advert. The held list and
 * the registered objects share ownership of loaders, and Answered prunes both lists.
 */
#include "sdk/Scripts/Ad/AdUnit/NativeModule/AdUnitModuleNative_Admob.h"

#include <algorithm>

#include "engine/scene/SceneTree.h"
#include "sdk/Lib/OnMainThread.h"
#include "sdk/Lib/SdkLog.h"
#include "sdk/Scripts/Ad/AdUnit/NativeModule/AdNativeObject_UI.h"

namespace ZIRK {

using namespace engine;
using namespace platform;
using Ad::Native::AdNativeObject_UI;

namespace {

constexpr char kDefaultTemplate[] = "AD/AdNative";

}  // namespace

AdUnitModule& AdUnitModuleNative_Admob::Init(Init_& ModuleSDK, AD_TYPE aD_TYPE,
                                             const std::vector<std::string>& unitIDs) {
  AdUnitModule::Init(ModuleSDK, aD_TYPE, unitIDs);
  // The default must be set before the loop, because TemplateOf falls back on it for units with an
  // empty Prefab.
  nativeTemplate = kDefaultTemplate;
  const auto& units = Settings().adUnits[AD_TYPE::Native].AdUnitDatas;
  for (int k = 0; k < std::ssize(units); ++k) {
    if (units[k].network != AD_NETWORK::Admob) continue;
    // A unit whose template gives no view is passed over, so no advert is requested for it here.
    if (!MakeView(k, TemplateOf(k), false)) continue;
    _nativeADLoader[k] = nullptr;
    _nativeAds[k] = nullptr;
    Load(k);
  }
  return *this;
}

std::string AdUnitModuleNative_Admob::TemplateOf(int ID) const {
  const std::string& prefab = Settings().adUnits.at(AD_TYPE::Native).AdUnitDatas.at(ID).Prefab;
  return prefab.empty() ? nativeTemplate : prefab;
}

bool AdUnitModuleNative_Admob::MakeView(int ID, const std::string& viewTemplate, bool replace) {
  // A view that has been destroyed leaves an empty reference in the map, so finding the entry is
  // not enough; the reference is tested too.
  if (const auto found = _nativeobjects.find(ID); !replace && found != _nativeobjects.end() && found->second) {
    return true;
  }
  const Ref<SceneObject> instance = Tree().Instantiate(viewTemplate, {.parent = &Object()});
  auto* view = instance ? instance->Get<AdNativeObject_UI>() : nullptr;
  if (!view) {
    SdkLog::Error("===> Native {} has no view: {} makes none <===", ID, viewTemplate);
    // An instance without the view component is destroyed, or it would stay behind under the unit.
    // The map is untouched on this path, so a failed replacement leaves the earlier view in place.
    if (instance) instance->Destroy();
    return false;
  }
  _nativeobjects[ID] = view;
  return true;
}

// The answer must be handled after this assignment, since getID looks the loader up in the map.
void AdUnitModuleNative_Admob::Load(int ID) { _nativeADLoader[ID] = RequestNativeAd(_unitIDs().at(ID)); }

AdUnitModuleNative_Admob::Loader AdUnitModuleNative_Admob::RequestNativeAd(const std::string& AdID) {
  const Loader loader = App().Service<AdMob>().CreateNativeAdLoader(AdID);
  // Held before the request starts, so the loader outlives its place in _nativeADLoader if another
  // Load for the unit overwrites it.
  _heldLoaders.push_back({.loader = loader});
  // The loader owns its handlers, so they must not own it in turn.
  const std::weak_ptr<NativeAdLoader> sender = loader;
  // If the loader is gone when the handler runs, lock gives null, which getID turns into -1.
  loader->onNativeAdLoaded.Add(OnMainThread(this, [sender, AdID](AdUnitModuleNative_Admob& unit, auto advert) {
    unit.HandleNativeAdLoaded(sender.lock(), AdID, std::move(advert));
  }));
  loader->onAdFailedToLoad.Add(OnMainThread(this, [sender, AdID](AdUnitModuleNative_Admob& unit, const AdError& error) {
    unit.HandleAdFailedToLoad(sender.lock(), AdID, error);
  }));
  loader->onNativeAdImpression.Add(OnMainThread(this, &AdUnitModuleNative_Admob::HandleNativeAdImpression));
  loader->onNativeAdClicked.Add(
      OnMainThread(this, [AdID](AdUnitModuleNative_Admob& unit) { unit.AdLoader_OnNativeAdClicked(AdID); }));
  loader->LoadAd();
  SdkLog::Info("===>Start load Native {} <====", AdID);
  return loader;
}

bool AdUnitModuleNative_Admob::IsLoaded(int ID) const {
  const auto advert = _nativeAds.find(ID);
  return advert != _nativeAds.end() && advert->second;
}

int AdUnitModuleNative_Admob::getID(const Loader& adLoader) const {
  for (const auto& [ID, loader] : _nativeADLoader) {
    // Init writes null loaders into the map, so without the first test a null argument could match
    // such an entry.
    if (adLoader && loader == adLoader) return ID;
  }
  SdkLog::Error("Can not find Adloader");
  return -1;
}

void AdUnitModuleNative_Admob::HandleNativeAdLoaded(const Loader& sender, const std::string& senderId,
                                                    std::shared_ptr<NativeAd> ad) {
  SdkLog::Info("===> Native ad loaded.");
  const int k = getID(sender);
  if (k < 0) {
    // The loader may have been replaced as the unit's current one. Its advert is not kept, but the
    // request still counts as answered, so its held entry can go.
    Answered(sender, nullptr);
    return SdkLog::Error("===> HandleAdLoaded cant find ID _{}_ from sender", senderId);
  }
  const std::string storedId = _nativeADLoader.at(k)->GetAdUnitId();
  if (storedId != _unitIDs().at(k)) {
    Answered(sender, nullptr);
    return SdkLog::Error("===> adloaderID {} doesnt == senderID {}", storedId, senderId);
  }
  // The advert must be stored before Answered runs, because that call drops answered loaders whose
  // advert is not in _nativeAds. In the other order the loader just heard would be dropped from
  // the held list.
  _nativeAds[k] = ad;
  Answered(sender, std::move(ad));
  // Listeners hear OnLoaded before the view has been filled and its objects registered.
  RaiseEvent(AdUnitEvent::OnLoaded, {k, {}, ToDatum(_placement)});
  if (CreateNativeAd(k)) {
    SdkLog::Info("===> Native {} create object success!.", senderId);
  } else {
    // When the view could not be made or an object was refused, another advert is requested at
    // once; the wait in HandleAdFailedToLoad applies to failed requests.
    Load(k);
  }
}

// Needs a stored advert, since it is dereferenced here without a test. HandleNativeAdLoaded stores
// one just before, and the overload with a template asks IsLoaded first.
bool AdUnitModuleNative_Admob::CreateNativeAd(int adNativeID) {
  SdkLog::Info("===>set object native {} <===", adNativeID);
  // A view lost with a host that was never shown is made afresh.
  if (!_nativeobjects[adNativeID] && !MakeView(adNativeID, TemplateOf(adNativeID), false)) return false;
  AdNativeObject_UI& view = *_nativeobjects.at(adNativeID);
  NativeAd& advert = *_nativeAds.at(adNativeID);
  // Found through the stored advert and not through _nativeADLoader, which may already hold a
  // newer loader that is still waiting for its answer.
  const Loader reportsTo = LoaderOfAdvert(adNativeID);
  // Each step registers the object that shows an asset; an asset that is absent has no object, and passes.
  const auto registered = [this, &reportsTo](SceneObject* object, auto registration, const char* error) {
    if (!object) return true;
    if (registration(*object)) {
      Registered(*object, reportsTo);
      return true;
    }
    SdkLog::Error("===> Native Ad register {}", error);
    return false;
  };
  const auto with = [&advert](bool (NativeAd::*method)(SceneObject&)) {
    return [&advert, method](SceneObject& object) { return (advert.*method)(object); };
  };

  // Images are handed to the advert as one list, while the other assets are registered one object
  // at a time.
  if (const auto images = advert.GetImageTextures(); !images.empty()) {
    const std::vector<SceneObject*> cells = view.setAdBG(images);
    advert.RegisterImageGameObjects(cells);
    for (SceneObject* cell : cells) Registered(*cell, reportsTo);
  }
  // The chain stops at the first refusal, so the assets after it are neither written into the view
  // nor registered.
  if (!registered(view.SetIconTexture(advert.GetIconTexture()), with(&NativeAd::RegisterIconImageGameObject),
                  "adIcon error <====") ||
      !registered(view.SetHeadlineText(advert.GetHeadlineText()), with(&NativeAd::RegisterHeadlineTextGameObject),
                  "adHeadline error <====") ||
      !registered(view.SetAdChoicesLogoTexture(advert.GetAdChoicesLogoTexture()),
                  with(&NativeAd::RegisterAdChoicesLogoGameObject), "adChoiceIcon error <====")) {
    return false;
  }
  // An empty call to action counts as absent here, although ShowText would show it as a text, so
  // no object is registered for it.
  if (const auto callToAction = advert.GetCallToActionText(); callToAction && !callToAction->empty()) {
    if (!registered(view.SetCallToActionText(callToAction), with(&NativeAd::RegisterCallToActionGameObject),
                    "CTA error <====")) {
      return false;
    }
  }
  if (!registered(view.SetAdvertiserText(advert.GetAdvertiserText()), with(&NativeAd::RegisterAdvertiserTextGameObject),
                  "advertise text error!<====") ||
      !registered(view.SetBodyText(advert.GetBodyText()), with(&NativeAd::RegisterBodyTextGameObject),
                  "body text error!<====")) {
    return false;
  }
  if (!registered(view.SetPrice(advert.GetPrice()), with(&NativeAd::RegisterPriceGameObject),
                  "price text error!<====")) {
    view.price->Object().SetActive(false);
    return false;
  }
  return registered(view.SetStore(advert.GetStore()), with(&NativeAd::RegisterStoreGameObject),
                    "store text error!<====");
}

const DictNativeObject& AdUnitModuleNative_Admob::CreateNativeAd(int adNativeID, const std::string& viewTemplate) {
  // Without an advert the new view stays unfilled until HandleNativeAdLoaded fills it. The whole
  // map is answered in either case, so the caller looks up its own unit.
  if (MakeView(adNativeID, viewTemplate, true) && IsLoaded(adNativeID)) CreateNativeAd(adNativeID);
  return _nativeobjects;
}

void AdUnitModuleNative_Admob::HandleAdFailedToLoad(const Loader& sender, const std::string& senderId,
                                                    const AdError& error) {
  SdkLog::Error("===> NativeAd load Fail! error: {}", error.message);
  Answered(sender, nullptr);
  // The unit is found by its advert id, not by its loader as in getID, so a failure of a loader
  // that has since been replaced still leads to a retry.
  const int k = IndexOf(senderId);
  if (k < 0) return SdkLog::Error("===> HandleAdFailedToLoad cant find ID _{}_ from sender", senderId);
  // The count of failures is never reset, so a unit that has failed six times waits the longest from then on.
  const float wait = CountFailedLoad(senderId);
  RaiseEvent(AdUnitEvent::OnLoadFailed, senderId, error.message);
  StartRoutine(waitReloadAd(wait, [this, k] { Load(k); }));
}

// The callback is taken by value, so the routine owns it across the wait.
Routine AdUnitModuleNative_Admob::waitReloadAd(float delay, std::function<void()> callback) {
  co_await Seconds(delay);
  if (callback) callback();
}

void AdUnitModuleNative_Admob::Answered(const Loader& loader, std::shared_ptr<NativeAd> advert) {
  // A null loader, or one no longer held, matches no entry; the clean-up below still runs.
  const auto held = std::ranges::find(_heldLoaders, loader, &HeldLoader::loader);
  if (held != _heldLoaders.end()) {
    held->answered = true;
    held->advert = std::move(advert);
  }
  ReleaseUnheardLoaders();
}

AdUnitModuleNative_Admob::Loader AdUnitModuleNative_Admob::LoaderOfAdvert(int ID) const {
  // The match is on the advert's pointer, so Answered must have recorded it first. The stored
  // advert must not be null, or it would equal the empty advert of a loader still waiting.
  const auto held = std::ranges::find(_heldLoaders, _nativeAds.at(ID), &HeldLoader::advert);
  return held != _heldLoaders.end() ? held->loader : nullptr;
}

void AdUnitModuleNative_Admob::Registered(SceneObject& object, Loader loader) {
  // An object has at most one entry. When a headline registered through loader A is registered
  // again through B, A's entry goes, and A is freed once nothing else holds it.
  std::erase_if(_registeredObjects, [&object](const auto& entry) { return entry.first.Get() == &object; });
  _registeredObjects.emplace_back(object, std::move(loader));
}

void AdUnitModuleNative_Admob::ReleaseUnheardLoaders() {
  const auto stored = [this](const std::shared_ptr<NativeAd>& advert) {
    return advert && std::ranges::any_of(_nativeAds, [&advert](const auto& entry) { return entry.second == advert; });
  };
  // Suppose A brought the stored advert and B is then requested. If B fails, B's entry goes and
  // A's stays; if B brings an advert, it replaces A's in _nativeAds, so A's entry goes. A loader
  // still waiting for its answer is kept.
  std::erase_if(_heldLoaders, [&stored](const HeldLoader& held) { return held.answered && !stored(held.advert); });
  // Entries whose object has been destroyed go too, and with them their share in the loader.
  std::erase_if(_registeredObjects, [](const auto& entry) { return !entry.first; });
}

void AdUnitModuleNative_Admob::HandleNativeAdImpression() { SdkLog::Info("===> Handle ad native impression! "); }

void AdUnitModuleNative_Admob::AdLoader_OnNativeAdClicked(const std::string& senderId) {
  SdkLog::Info("===> Handle ad native clicked! ");
  const int k = IndexOf(senderId);
  InvokeCallback(k, AdUnitState::Click);
  RaiseEvent(AdUnitEvent::OnClick, senderId, {});
}

bool AdUnitModuleNative_Admob::Show(int ID, AdStateCallback callback, AdPlacement /*placement*/) {
  if (!AdUnitModule::Show(ID, std::move(callback), std::nullopt)) return false;
  // The view can vanish together with a host that is destroyed. A fresh one is made here and, if
  // the unit has an advert, filled before it is switched on.
  if (!_nativeobjects[ID]) CreateNativeAd(ID, TemplateOf(ID));
  RaiseEvent(AdUnitEvent::OnPreOpen, UnitIdOf(ID), {});
  if (const auto& view = _nativeobjects[ID]) view->Object().SetActive(true);
  InvokeCallback(ID, AdUnitState::Open);
  return true;
}

void AdUnitModuleNative_Admob::Hide(int ID) {
  const auto found = _nativeobjects.find(ID);
  // Looking the unit up with find adds no empty entry for a unit without a view, and a destroyed
  // view is left alone.
  if (found == _nativeobjects.end() || !found->second) return;
  SceneObject& view = found->second->Object();
  // The world position is read before the change of parent and written back after it, so the move
  // under the unit does not shift the view.
  const Vec2 world = view.Position();
  view.SetParent(Object());
  view.SetPosition(world);
  view.SetActive(false);
}

}  // namespace ZIRK
