/*
 * Shows and hides AdMob medium rectangles and reloads them on a timer. Show records the wish in a
 * flag before it looks for a view, and OnAdArrived reads that flag to show or hide what came.
 * Timed reloads go through MainThreadJobQueue into a routine that waits and then calls Reload.
 */
#include "sdk/Scripts/Ad/AdUnit/MrecsModule/AdUnitModuleMrecs_Admob.h"

#include "platform/Density.h"
#include "sdk/Lib/MainThreadJobQueue.h"

namespace ZIRK {

using namespace engine;
using namespace platform;

bool AdUnitModuleMrecs_Admob::Show(int ID, AdStateCallback callback, AdPlacement /*placement*/) {
  if (!AdUnitModule::Show(ID, std::move(callback), std::nullopt)) return false;
  ShowFlagOf(ID) = true;
  const auto& view = ViewOf(ID);
  if (!view) return true;
  ReportShown(ID, {});
  // The delay function itself is passed on, so it is read when the job runs; OnAdArrived instead
  // fixes the seconds it has just tested.
  if (const auto time = ReloadTime(ID)) PostReload(time, ID);
  view->Show();
  return true;
}

void AdUnitModuleMrecs_Admob::Hide(int ID) {
  SetShown(ID, false);
  if (const auto time = ReloadTime(ID); time && time() <= 0) Reload(UnitIdOf(ID));
}

BannerLayout AdUnitModuleMrecs_Admob::LayoutOf(int ID) const {
  if (Settings().MrecsPosition != BannerPosition::Custom) {
    return {AdSize::MediumRectangle, ConvertBannerPosition(Settings().BannerPosition)};
  }
  const Vec2 percent = Settings().adUnits.at(_adFomart).AdUnitDatas.at(ID).Position;
  // Position gives the rectangle's centre in percent of the screen. At twice kBaseDpi, 50 percent
  // of 1080 pixels is 540, which scales to 270, less half the rectangle's width.
  const Vec2 corner = percent * App().GetScreen().Size() / 100.f * kBaseDpi / ScreenDpi() - kMediumRectangleDp / 2.f;
  return {AdSize::MediumRectangle, AdOffset{static_cast<int>(corner.x), static_cast<int>(corner.y)}};
}

void AdUnitModuleMrecs_Admob::OnAdArrived(int ID) {
  if (Settings().CHEAT_BUILD || !ShowFlagOf(ID)) return ViewOf(ID)->Hide();
  ReportShown(ID, {});
  ViewOf(ID)->Show();
  const auto time = ReloadTime(ID);
  if (const float seconds = time ? time() : 0; seconds > 0) PostReload([seconds] { return seconds; }, ID);
}

void AdUnitModuleMrecs_Admob::OnContentClosed(int ID) {
  AdmobViewUnit::OnContentClosed(ID);
  RaiseEvent(AdUnitEvent::OnClosed, UnitIdOf(ID), ViewOf(ID));
  InvokeCallback(ID, AdUnitState::Closed);
}

void AdUnitModuleMrecs_Admob::ReportShown(int ID, AdDatum detail) {
  RaiseEvent(AdUnitEvent::OnShowed, UnitIdOf(ID), std::move(detail));
  InvokeCallback(ID, AdUnitState::Open);
}

void AdUnitModuleMrecs_Admob::PostReload(std::function<float()> delay, int ID) {
  // The unit may be gone by the time the job runs, so the job holds a Ref and tests it first.
  MainThreadJobQueue::wkr().AddJob([self = Ref(this), delay, unitId = UnitIdOf(ID)] {
    if (self) self->StartRoutine(self->waitReloadAd(delay(), unitId));
  });
}

Routine AdUnitModuleMrecs_Admob::waitReloadAd(float delay, std::string ID) {
  co_await Seconds(delay);
  Reload(ID);
}

}  // namespace ZIRK
