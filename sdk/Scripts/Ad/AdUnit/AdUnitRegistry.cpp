/*
 * Lets a unit component be chosen by name at run time. AdUnitClassName forms the name from a
 * format and a network, and FindAdUnitClass searches a constant table for it from top to bottom. A
 * hit is a pointer into that table, whose addTo function attaches the component to a scene object.
 * The table lives for the whole run, so such a pointer stays valid and must not be freed.
 */
#include "sdk/Scripts/Ad/AdUnit/AdUnitRegistry.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/scene/SceneObject.h"
#include "sdk/Scripts/Ad/AdUnit/AoaModule/AdUnitModuleAoa_Admob.h"
#include "sdk/Scripts/Ad/AdUnit/AoaModule/AdUnitModuleAoa_Base.h"
#include "sdk/Scripts/Ad/AdUnit/BannerModule/AdUnitModuleBanner_Admob.h"
#include "sdk/Scripts/Ad/AdUnit/BannerModule/AdUnitModuleBanner_Base.h"
#include "sdk/Scripts/Ad/AdUnit/BannerModule/AdUnitModuleBanner_Yandex.h"
#include "sdk/Scripts/Ad/AdUnit/CollapseModule/AdUnitModuleCollapse_Admob.h"
#include "sdk/Scripts/Ad/AdUnit/CollapseModule/AdUnitModuleCollapse_Base.h"
#include "sdk/Scripts/Ad/AdUnit/InterModule/AdUnitModuleInter_Admob.h"
#include "sdk/Scripts/Ad/AdUnit/InterModule/AdUnitModuleInter_Base.h"
#include "sdk/Scripts/Ad/AdUnit/InterModule/AdUnitModuleInter_Yandex.h"
#include "sdk/Scripts/Ad/AdUnit/MrecsModule/AdUnitModuleMrecs_Admob.h"
#include "sdk/Scripts/Ad/AdUnit/MrecsModule/AdUnitModuleMrecs_Base.h"
#include "sdk/Scripts/Ad/AdUnit/NativeModule/AdUnitModuleNative_Admob.h"
#include "sdk/Scripts/Ad/AdUnit/NativeModule/AdUnitModuleNative_Base.h"
#include "sdk/Scripts/Ad/AdUnit/RewardModule/AdUnitModuleReward_Admob.h"
#include "sdk/Scripts/Ad/AdUnit/RewardModule/AdUnitModuleReward_Yandex.h"
#include "sdk/Scripts/Ad/AdUnit/RewardModule/AdUnitmoduleReward_Base.h"
#include "sdk/Scripts/CONSTANT.h"

namespace ZIRK {
namespace {

// Each instantiation gives a plain function of the one type that addTo can point to. The new
// component comes back as a reference to its base, so the caller needs no concrete class.
template <class Unit>
AdUnitModule& Add(engine::SceneObject& object) {
  return object.Add<Unit>();
}

/// A new unit class needs only a line here.
constexpr AdUnitClass kClasses[] = {
    {"ZIRK.AdUnitModuleAoa_Base", Add<AdUnitModuleAoa_Base>},
    {"ZIRK.AdUnitModuleInter_Base", Add<AdUnitModuleInter_Base>},
    {"ZIRK.AdUnitmoduleReward_Base", Add<AdUnitmoduleReward_Base>},
    {"ZIRK.AdUnitModuleBanner_Base", Add<AdUnitModuleBanner_Base>},
    {"ZIRK.AdUnitModuleCollapse_Base", Add<AdUnitModuleCollapse_Base>},
    {"ZIRK.AdUnitModuleMrecs_Base", Add<AdUnitModuleMrecs_Base>},
    {"ZIRK.AdUnitModuleNative_Base", Add<AdUnitModuleNative_Base>},
    {"ZIRK.AdUnitModuleInter_Yandex", Add<AdUnitModuleInter_Yandex>},
    {"ZIRK.AdUnitModuleReward_Yandex", Add<AdUnitModuleReward_Yandex>},
    {"ZIRK.AdUnitModuleBanner_Yandex", Add<AdUnitModuleBanner_Yandex>},
    {"ZIRK.AdUnitModuleAoa_Admob", Add<AdUnitModuleAoa_Admob>},
    {"ZIRK.AdUnitModuleInter_Admob", Add<AdUnitModuleInter_Admob>},
    {"ZIRK.AdUnitModuleReward_Admob", Add<AdUnitModuleReward_Admob>},
    {"ZIRK.AdUnitModuleBanner_Admob", Add<AdUnitModuleBanner_Admob>},
    {"ZIRK.AdUnitModuleCollapse_Admob", Add<AdUnitModuleCollapse_Admob>},
    {"ZIRK.AdUnitModuleMrecs_Admob", Add<AdUnitModuleMrecs_Admob>},
    {"ZIRK.AdUnitModuleNative_Admob", Add<AdUnitModuleNative_Admob>},
};

}  // namespace

// One pattern cannot reproduce the table's letter case throughout, since one entry has
// AdUnitmodule and the others AdUnitModule. Look the result up with FindAdUnitClass rather than
// comparing it exactly.
std::string AdUnitClassName(AD_TYPE format, AD_NETWORK network) {
  return fmt::format(CONSTANT::AdUnitClassName, ToString(format), ToString(network));
}

const AdUnitClass* FindAdUnitClass(std::string_view name) {
  // Takes unsigned char because std::tolower is undefined for the negative values that a plain
  // char may hold.
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  for (const AdUnitClass& unitClass : kClasses) {
    // The lengths must agree too, so ZIRK.AdUnitModuleAoa does not find ZIRK.AdUnitModuleAoa_Base.
    // No two entries differ only in case, so their order does not affect the result.
    if (std::ranges::equal(unitClass.name, name, sameLetter)) return &unitClass;
  }
  // An ordinary outcome, as not every pair has a class: the table has no Aoa entry for Yandex, for
  // example.
  return nullptr;
}

}  // namespace ZIRK
