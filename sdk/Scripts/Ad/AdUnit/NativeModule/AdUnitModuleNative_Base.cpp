/*
 * Init hands the unit list to the base class and then asks for a load of each unit; because
 * loading, like checking and hiding, throws NotImplemented, Init fails on the first unit ID and
 * succeeds only with an empty list.
 */
#include "sdk/Scripts/Ad/AdUnit/NativeModule/AdUnitModuleNative_Base.h"

#include "sdk/Lib/NotImplemented.h"

namespace ZIRK {

AdUnitModule& AdUnitModuleNative_Base::Init(Init_& ModuleSDK, AD_TYPE aD_TYPE,
                                            const std::vector<std::string>& unitIDs) {
  AdUnitModule::Init(ModuleSDK, aD_TYPE, unitIDs);
  for (const std::string& unitId : unitIDs) Load(IndexOf(unitId));
  return *this;
}

void AdUnitModuleNative_Base::Load(int /*id*/) { throw NotImplemented("A fake native advert"); }

bool AdUnitModuleNative_Base::IsLoaded(int /*id*/) const { throw NotImplemented("A fake native advert"); }

void AdUnitModuleNative_Base::Hide(int /*id*/) { throw NotImplemented("A fake native advert"); }

}  // namespace ZIRK
