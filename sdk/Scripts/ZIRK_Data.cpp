/*
 * Loads the SDK's settings from a packaged JSON resource and answers lookups of ad units by
 * format. The first call for the shared record runs the reader, which writes the JSON's members
 * over a default record, and hands the result to the application, where later calls find it.
 * Malformed content throws out of the reader; the loader logs it and falls back to a fresh record
 * marked as missing.
 */
#include "sdk/Scripts/ZIRK_Data.h"

#include "engine/core/Application.h"
#include "engine/resources/Json.h"
#include "sdk/Lib/SdkLog.h"

namespace ZIRK {
namespace {

using namespace engine;

constexpr char kResource[] = "ZIRK_Data";

// Reverses `ToString` by comparing the name, case included, with that of each listed value. It
// throws rather than choosing a default, so one misspelt name fails the whole load.
template <class Values>
auto Named(const std::string& name, const Values& values) {
  for (const auto value : values) {
    if (ToString(value) == name) return value;
  }
  throw std::runtime_error("unknown name \"" + name + "\"");
}

const Json& AsObject(const Json& json) {
  if (!json.is_object()) throw std::runtime_error(std::string("expected an object, found ") + json.type_name());
  return json;
}

/// Reads JSON over the values that a record already has, so that what is absent keeps its default.
struct Reader {
  template <class T>
  static void Member(const Json& object, const std::string& name, T& field) {
    const auto found = AsObject(object).find(name);
    if (found == object.end()) return;
    try {
      Read(*found, field);
    } catch (const std::exception& error) {
      // Each level puts its member's name in front, so a bad network reads as "adUnits: ", the
      // format, then ": AdUnitDatas: network: unknown name" and the name.
      throw std::runtime_error(name + ": " + error.what());
    }
  }

  // Serves the types that have no overload of their own below.
  template <class T>
  static void Read(const Json& json, T& value) {
    json.get_to(value);
  }
  static void Read(const Json& json, AD_NETWORK& value) { value = Named(json.get<std::string>(), kAdNetworks); }
  static void Read(const Json& json, BannerPosition& value) {
    const auto name = json.get<std::string>();
    // Custom is compared by itself, as the search covers the positions up to BottomRight.
    const bool isCustom = name == ToString(BannerPosition::Custom);
    value = isCustom ? BannerPosition::Custom : Named(name, ValuesUpTo<BannerPosition::BottomRight>());
  }
  static void Read(const Json& json, Vec2& value) {
    Member(json, "x", value.x);
    Member(json, "y", value.y);
  }
  template <class T>
  static void Read(const Json& json, std::map<AD_TYPE, T>& byFormat) {
    // Going through `Member` looks the key up a second time, but puts the format's name into an
    // error from its value. Formats that the JSON leaves out keep what the constructor gave them.
    for (const auto& entry : AsObject(json).items()) Member(json, entry.key(), byFormat[Named(entry.key(), kAdTypes)]);
  }
  static void Read(const Json& json, ListAdUnitData& list) { Member(json, "AdUnitDatas", list.AdUnitDatas); }
  static void Read(const Json& json, std::vector<AdUnitData>& units) {
    if (!json.is_array()) throw std::runtime_error("expected an array");
    for (const Json& entry : json) {
      // The reference is good only until the next `emplace_back`, which may move the units.
      AdUnitData& unit = units.emplace_back();
      Member(entry, "network", unit.network);
      Member(entry, "UnitId", unit.UnitId);
      Member(entry, "Prefab", unit.Prefab);
      Member(entry, "Size", unit.Size);
      Member(entry, "Position", unit.Position);
    }
  }
  // A field added to the record needs its own line here, or the asset's value for it is ignored.
  static void Read(const Json& json, ZIRK_Data& data) {
    Member(json, "LinkGoogleSheet", data.LinkGoogleSheet);
    Member(json, "NameGoogleSheet", data.NameGoogleSheet);
    Member(json, "AppFlyer_DevKey", data.AppFlyer_DevKey);
    Member(json, "Facebook_AppID", data.Facebook_AppID);
    Member(json, "Facebook_ClientToken", data.Facebook_ClientToken);
    Member(json, "IsMediationDebugger", data.IsMediationDebugger);
    Member(json, "MEDIATION_NETWORK", data.MEDIATION_NETWORK);
    Member(json, "AppLovin_SDK_Key", data.AppLovin_SDK_Key);
    Member(json, "IS_App_Key", data.IS_App_Key);
    Member(json, "Google_Android_AppID", data.Google_Android_AppID);
    Member(json, "Google_IOS_AppID", data.Google_IOS_AppID);
    Member(json, "adUnits", data.adUnits);
    Member(json, "KeepTryReload", data.KeepTryReload);
    Member(json, "BannerPosition", data.BannerPosition);
    Member(json, "MrecsPosition", data.MrecsPosition);
    Member(json, "CollapsePosition", data.CollapsePosition);
    Member(json, "BannerDefaultShow", data.BannerDefaultShow);
    Member(json, "MrecsDefaultShow", data.MrecsDefaultShow);
    Member(json, "IsAdptiveBanner", data.IsAdptiveBanner);
    Member(json, "RemoteDataDefault", data.RemoteDataDefault);
    Member(json, "FirebaseRemoteDatas", data.FirebaseRemoteDatas);
    Member(json, "CHEAT_BUILD", data.CHEAT_BUILD);
    Member(json, "UNSCALE_TIME_AD_EVENT", data.UNSCALE_TIME_AD_EVENT);
    Member(json, "Report", data.Report);
    Member(json, "ConsentTestDeviceId", data.ConsentTestDeviceId);
  }
};

ZIRK_Data LoadPackaged() {
  try {
    if (const auto json = LoadJson(kResource)) {
      // The record is local to the attempt, so when a member throws, nothing read before it
      // reaches the fallback.
      ZIRK_Data data;
      Reader::Read(*json, data);
      // Copied now, before a fetch can overwrite the values.
      data.packagedRemoteDatas = data.FirebaseRemoteDatas;
      return data;
    }
  } catch (const std::exception& error) {
    SdkLog::Error("==> {} is malformed: {} <==", kResource, error.what());
  }
  ZIRK_Data fresh;
  fresh.isMissing = true;
  return fresh;
}

}  // namespace

ZIRK_Data::ZIRK_Data() {
  for (const AD_TYPE format : kAdTypes) {
    adUnits[format] = {};
    KeepTryReload[format] = true;
  }
}

ZIRK_Data& ZIRK_Data::Shared() {
  ZIRK_Data* loaded = App().Find<ZIRK_Data>();
  // The fallback for a failed load is stored like a good record, so loading isn't tried again.
  return loaded ? *loaded : App().Provide(std::make_shared<ZIRK_Data>(LoadPackaged()));
}

// A filtered result has its own numbering. If the list holds an AdMob unit and then a Yandex one,
// asking for Yandex puts that unit at 0, although its unit ID is 1.
std::vector<std::string> ZIRK_Data::getAdUnitIds(AD_TYPE aD_TYPE, std::optional<AD_NETWORK> adNetWork) {
  std::vector<std::string> ids;
  // The brackets add an empty list for a format that has none, so this method can't be const.
  for (const AdUnitData& unit : adUnits[aD_TYPE].AdUnitDatas) {
    if (!adNetWork || unit.network == *adNetWork) ids.push_back(unit.UnitId);
  }
  return ids;
}

AD_NETWORK ZIRK_Data::getAdNetOfID(AD_TYPE adType, int ID) const {
  const auto list = adUnits.find(adType);
  // A negative ID converts to a huge unsigned index, which `at` refuses as well.
  return list == adUnits.end() ? AD_NETWORK::Base : list->second.AdUnitDatas.at(ID).network;
}

// The first unit with the identifier wins. No match gives Base, which callers can't tell from a
// real Base unit.
AD_NETWORK ZIRK_Data::getAdNetOfID(AD_TYPE adType, const std::string& ID) const {
  if (!adUnits.contains(adType)) return AD_NETWORK::Base;
  for (const AdUnitData& unit : adUnits.at(adType).AdUnitDatas) {
    if (unit.UnitId == ID) return unit.network;
  }
  return AD_NETWORK::Base;
}

}  // namespace ZIRK
