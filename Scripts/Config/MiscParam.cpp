/*
 * Fills the tuning numbers from JSON on top of the struct's defaults. SettingsAsset runs the
 * reader on first use and keeps the result for the run.
 */
#include "Scripts/Config/MiscParam.h"

#include "Scripts/Config/SettingsAsset.h"
#include "Scripts/Utils/JsonReading.h"

namespace Config {
namespace {

using Utils::JsonReading::ReadMember;

// Keys must be spelled as in the asset, mixed capitals included. If a member throws, the
// half-filled param is dropped and SettingsAsset keeps the defaults for all of them.
MiscParam ReadMiscParam(const engine::Json& json) {
  MiscParam param;
  ReadMember(json, "lineWidth", param.lineWidth);
  ReadMember(json, "MaxRangeToAddLine", param.MaxRangeToAddLine);
  ReadMember(json, "MinRangeToFlipAnim", param.MinRangeToFlipAnim);
  ReadMember(json, "coinPlusPerCoinElement", param.coinPlusPerCoinElement);
  ReadMember(json, "coinPlusPerWin", param.coinPlusPerWin);
  ReadMember(json, "coinMultipleOnWatchAdsPerWin", param.coinMultipleOnWatchAdsPerWin);
  ReadMember(json, "TimeMoveToTarget", param.TimeMoveToTarget);
  ReadMember(json, "priceAdsPerItem", param.priceAdsPerItem);
  ReadMember(json, "coinRecivedByWatchAds", param.coinRecivedByWatchAds);
  ReadMember(json, "levelFireRatePopup", param.levelFireRatePopup);
  return param;
}

}  // namespace

const MiscParam& MiscParam::Asset() { return SettingsAsset("MiscParam", ReadMiscParam); }

}  // namespace Config
