/*
 * Loads a collapsible AdMob banner on demand: an accepted Show starts a load whose request carries
 * a position name and a new request id. The layout and the request read the same position setting,
 * so the two agree.
 */
#include "sdk/Scripts/Ad/AdUnit/CollapseModule/AdUnitModuleCollapse_Admob.h"

#include "engine/core/Application.h"

namespace ZIRK {

using namespace platform;

namespace {

/// By `AdPosition`.
constexpr const char* kPositionNames[] = {"top",        "bottom",      "topleft", "topright",
                                          "bottomleft", "bottomright", "center"};

std::string NewGuid() {
  // Only the x characters become random hex digits; the fixed 4 and a mark a version 4 UUID.
  std::string guid = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    if (digit == 'x') digit = "0123456789abcdef"[engine::App().CosmeticRng().Below(16)];
  }
  return guid;
}

}  // namespace

bool AdUnitModuleCollapse_Admob::Show(int ID, AdStateCallback callback, AdPlacement /*placement*/) {
  if (!AdUnitModule::Show(ID, std::move(callback), std::nullopt)) return false;
  Load(ID);
  return true;
}

BannerLayout AdUnitModuleCollapse_Admob::LayoutOf(int /*ID*/) const {
  return {AdSize::Banner, ConvertBannerPosition(Settings().CollapsePosition)};
}

AdRequest AdUnitModuleCollapse_Admob::NewRequest() const {
  // The position's number indexes kPositionNames, so that array must keep the order of the enum.
  const AdPosition position = ConvertBannerPosition(Settings().CollapsePosition);
  return {{"collapsible", kPositionNames[static_cast<int>(position)]}, {"collapsible_request_id", NewGuid()}};
}

void AdUnitModuleCollapse_Admob::OnContentClosed(int ID) {
  AdmobViewUnit::OnContentClosed(ID);
  RaiseEvent(AdUnitEvent::OnClick, {UnitIdOf(ID)});
  InvokeCallback(ID, AdUnitState::Closed);
}

void AdUnitModuleCollapse_Admob::StartRetry(float delay, int ID) {
  // Stopping the earlier wait first means that two failures close together leave one load pending,
  // that of the later failure.
  waitReload.Stop();
  waitReload = StartRoutine(waitLoadAd(delay, ID));
}

}  // namespace ZIRK
