/*
 * Carries a Yandex full-screen unit from load to show. Init enters each unit id in both maps
 * before asking for its load, because later lookups use at(), which throws on an unknown key. A
 * loader's success reaches the subclass through OnAdLoaded; once the subclass passes the advert to
 * Keep, its events are wired and it is stored where IsLoaded and Show look for it.
 */
#include "sdk/Scripts/Ad/AdUnit/YandexFullScreenUnit.h"

#include "engine/core/Application.h"
#include "sdk/Lib/NotImplemented.h"
#include "sdk/Scripts/Ad/AdUnit/YandexRevenue.h"

namespace ZIRK {

using namespace engine;
using namespace platform;

AdUnitModule& YandexFullScreenUnit::Init(Init_& ModuleSDK, AD_TYPE aD_TYPE, const std::vector<std::string>& unitIDs) {
  AdUnitModule::Init(ModuleSDK, aD_TYPE, unitIDs);
  for (const std::string& unitId : unitIDs) {
    // Adverts and loaders are keyed by unit id, so a repeated id would make two list places share
    // one advert.
    if (!_ads.try_emplace(unitId).second) throw std::invalid_argument("the unit id " + unitId + " is listed twice");
    _loaders.try_emplace(unitId);
    Load(IndexOf(unitId));
  }
  return *this;
}

void YandexFullScreenUnit::Load(int id) {
  const std::string unitId = UnitIdOf(id);
  PrepareLoad(unitId);
  auto loader = App().Service<YandexAds>().CreateLoader(format_);
  // The answer may come after this unit is gone, so both handlers test their reference first.
  loader->onLoaded.Add([self = Ref(this)](const Advert& advert) {
    if (self) self->OnAdLoaded(advert);
  });
  loader->onFailedToLoad.Add([self = Ref(this)](const YandexLoadFailure& failure) {
    if (self) self->OnFailedToLoad(failure);
  });
  loader->Load(unitId);
  // The map's share keeps the loader alive after this call, and replaces the unit's earlier
  // loader.
  _loaders.at(unitId) = std::move(loader);
}

bool YandexFullScreenUnit::IsLoaded(int id) const {
  const auto stored = _ads.find(UnitIdOf(id));
  // A known unit has an entry even when it holds no advert, so the pointer is tested as well.
  return stored != _ads.end() && stored->second;
}

bool YandexFullScreenUnit::Show(int id, AdStateCallback callback, AdPlacement placement) {
  if (!AdUnitModule::Show(id, std::move(callback), std::move(placement))) return false;
  OnShowAccepted(id);
  if (const Advert& advert = _ads.at(UnitIdOf(id))) advert->Show();
  return true;
}

void YandexFullScreenUnit::Hide(int /*id*/) { throw NotImplemented("Hiding a full-screen advert"); }

void YandexFullScreenUnit::Keep(const Advert& advert) {
  // The advert owns its handlers, so they must not own it in turn.
  const auto handler = [self = Ref(this), weak = std::weak_ptr(advert)](auto method) {
    // The details are whatever the event carries: none for onShown, the message for
    // onFailedToShow. The lock keeps the advert alive while its handler runs, even if that handler
    // starts a reload that empties the unit's slot.
    return [self, weak, method](const auto&... details) {
      if (const Advert sender = weak.lock(); sender && self) ((*self).*method)(sender, details...);
    };
  };
  advert->onClicked.Add(handler(&YandexFullScreenUnit::OnClicked));
  advert->onShown.Add(handler(&YandexFullScreenUnit::OnShown));
  advert->onFailedToShow.Add(handler(&YandexFullScreenUnit::OnFailedToShow));
  // No sender is needed here, as the unit id comes from the impression's own data.
  advert->onImpression.Add([self = Ref(this)](const YandexImpression& impression) {
    if (self) self->HandleImpression(impression);
  });
  advert->onDismissed.Add(handler(&YandexFullScreenUnit::OnDismissed));
  advert->onRewarded.Add(handler(&YandexFullScreenUnit::OnRewarded));
  _ads[SenderId(advert)] = advert;
}

void YandexFullScreenUnit::Forget(const std::string& unitId) {
  // The slot becomes null before Destroy runs, so the unit already counts as not loaded; the entry
  // itself stays for later at() lookups.
  if (const Advert spent = std::exchange(_ads.at(unitId), nullptr)) spent->Destroy();
}

void YandexFullScreenUnit::HandleImpression(const YandexImpression& impressionData) {
  LogImpression(impressionData.rawData);
  const auto paid = ReadYandexRevenue(impressionData.rawData);
  if (paid) RaiseEvent(AdUnitEvent::OnPaid, {paid->adUnitId, paid->revenueUSD, ToDatum(_placement)});
}

}  // namespace ZIRK
