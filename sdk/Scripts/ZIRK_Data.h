#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "sdk/Scripts/AdEnums.h"

namespace ZIRK {

/// One configured ad unit.
struct AdUnitData {
  AD_NETWORK network = AD_NETWORK::Base;
  /// The network's own name for the unit.
  std::string UnitId;
  /// The resource path of a native unit's view template.
  std::string Prefab;
  engine::Vec2 Size{0};
  /// In percent of the screen's width and height.
  engine::Vec2 Position{0};
};

/// The units of one format, over all networks. A unit's place in the list is its unit ID.
struct ListAdUnitData {
  std::vector<AdUnitData> AdUnitDatas;
};

using DictionAdUnit = std::map<AD_TYPE, ListAdUnitData>;
using DictRemoteData = std::map<std::string, std::string>;
using DictFirebaseRemote = std::map<std::string, std::string>;

/// Everything the SDK is configured with. Changes are seen by all and last for the run.
struct ZIRK_Data {
  ZIRK_Data();

  /// The run's one record, read from the packaged asset on first use.
  static ZIRK_Data& Shared();

  std::string LinkGoogleSheet;
  std::string NameGoogleSheet;
  std::string AppFlyer_DevKey;
  std::string Facebook_AppID;
  std::string Facebook_ClientToken;
  bool IsMediationDebugger = false;
  AD_NETWORK MEDIATION_NETWORK = AD_NETWORK::Base;
  std::string AppLovin_SDK_Key;
  std::string IS_App_Key;
  std::string Google_Android_AppID;
  std::string Google_IOS_AppID;
  DictionAdUnit adUnits;
  std::map<AD_TYPE, bool> KeepTryReload;
  ZIRK::BannerPosition BannerPosition = ZIRK::BannerPosition::CenterLeft;
  ZIRK::BannerPosition MrecsPosition = ZIRK::BannerPosition::Centered;
  ZIRK::BannerPosition CollapsePosition = ZIRK::BannerPosition::Centered;
  bool BannerDefaultShow = false;
  bool MrecsDefaultShow = false;
  bool IsAdptiveBanner = false;
  DictFirebaseRemote RemoteDataDefault;
  /// The default remote values, which an activated fetch overwrites.
  DictRemoteData FirebaseRemoteDatas;
  bool CHEAT_BUILD = false;
  bool UNSCALE_TIME_AD_EVENT = false;
  std::string Report;
  /// The device that the consent platform takes to be in the EEA wherever it is.
  std::string ConsentTestDeviceId;

  /// `FirebaseRemoteDatas` as the asset has it, which no fetch changes. It is not a member of the asset.
  DictRemoteData packagedRemoteDatas;
  /// The asset could not be read. The record is then a fresh one, and every advert is refused.
  bool isMissing = false;

  /// The format's unit identifiers in list order: all, or those of one network.
  std::vector<std::string> getAdUnitIds(AD_TYPE aD_TYPE, std::optional<AD_NETWORK> adNetWork = {});
  /// Throws for an index outside the format's list.
  AD_NETWORK getAdNetOfID(AD_TYPE adType, int ID) const;
  AD_NETWORK getAdNetOfID(AD_TYPE adType, const std::string& ID) const;
};

}  // namespace ZIRK
