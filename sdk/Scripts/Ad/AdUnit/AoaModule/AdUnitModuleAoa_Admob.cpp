/*
 * Gives app-open adverts a limited life: each counts as loaded only until its expiry time, after
 * which Show refuses it and Load replaces it. Arrival sets that time before the base class stores
 * the advert.
 */
#include "sdk/Scripts/Ad/AdUnit/AoaModule/AdUnitModuleAoa_Admob.h"

#include "engine/core/Application.h"

namespace ZIRK {
namespace {

// 4 * 60 * 60 = 14400 seconds, which is four hours.
constexpr double kFreshSeconds = 4 * 60 * 60;

}  // namespace

AdUnitModule& AdUnitModuleAoa_Admob::Init(Init_& ModuleSDK, AD_TYPE aD_TYPE, const std::vector<std::string>& unitIDs) {
  // Until its first advert comes, a unit's advert has expired.
  for (const std::string& unitId : unitIDs) _expireTimes.try_emplace(unitId, engine::App().Now());
  return AdmobFullScreenUnit::Init(ModuleSDK, aD_TYPE, unitIDs);
}

bool AdUnitModuleAoa_Admob::IsLoaded(int ID) const {
  // An advert that came at second 0 still counts at 14399 but no longer at 14400.
  return AdmobFullScreenUnit::IsLoaded(ID) && engine::App().Now() < _expireTimes.at(UnitIdOf(ID));
}

bool AdUnitModuleAoa_Admob::Show(int ID, AdStateCallback callback, AdPlacement /*placement*/) {
  // The caller's placement is dropped, so the events of this show carry null in its place.
  return AdmobFullScreenUnit::Show(ID, std::move(callback), std::nullopt);
}

void AdUnitModuleAoa_Admob::OnAdLoadedEvent(const Advert& advert, const std::string& unitId) {
  // Sends two items, without the placement that the base version adds.
  RaiseEvent(AdUnitEvent::OnLoaded, {unitId, advert->ResponseInfo()});
  _expireTimes[unitId] = engine::App().Now().AddSeconds(kFreshSeconds);
}

}  // namespace ZIRK
