/*
 * Takes an AdMob banner's size and place from the settings, and leaves it to the show flag whether
 * an advert that arrives is seen.
 */
#include "sdk/Scripts/Ad/AdUnit/BannerModule/AdUnitModuleBanner_Admob.h"

namespace ZIRK {

using namespace platform;

bool AdUnitModuleBanner_Admob::Show(int ID, AdStateCallback callback, AdPlacement /*placement*/) {
  if (!AdUnitModule::Show(ID, std::move(callback), std::nullopt)) return false;
  SetShown(ID, true);
  return true;
}

BannerLayout AdUnitModuleBanner_Admob::LayoutOf(int /*ID*/) const {
  return {Settings().IsAdptiveBanner ? AdSize::AnchoredAdaptive : AdSize::Banner,
          ConvertBannerPosition(Settings().BannerPosition)};
}

void AdUnitModuleBanner_Admob::OnAdArrived(int ID) {
  // A cheat build starts no reload timer here, but its show flag is still applied.
  if (!Settings().CHEAT_BUILD) StartReloadTimer(ID);
  ApplyShowFlag(ID);
}

}  // namespace ZIRK
