/*
 * Runs the life of a fake full-screen advert on one shared template. Init builds the template and
 * starts a load for each unit; a load waits, draws an outcome and repeats until it succeeds. Show
 * puts the template up and stores the unit in ID, and the close button ends the show for that unit
 * and loads it again. Subclasses choose the log wording, whether unit events are raised and
 * whether a reload clears readiness.
 */
#include "sdk/Scripts/Ad/AdUnit/FakeFullScreenUnit.h"

#include "engine/scene/SceneTree.h"
#include "engine/ui/Text.h"
#include "sdk/Lib/NotImplemented.h"
#include "sdk/Lib/SdkLog.h"
#include "sdk/Scripts/Ad/AdUnit/FakeNetwork.h"

namespace ZIRK {

using namespace engine;

AdUnitModule& FakeFullScreenUnit::Init(Init_& ModuleSDK, AD_TYPE aD_TYPE, const std::vector<std::string>& unitIDs) {
  AdUnitModule::Init(ModuleSDK, aD_TYPE, unitIDs);
  // The template is built and wired only once, so a repeated Init does not add a second close
  // handler to its button.
  if (!unitPrefab) {
    unitPrefab = Tree().Instantiate(templatePath_, {.parent = &Object()});
    if (!unitPrefab) throw std::runtime_error("the template " + templatePath_ + " is missing");
    unitPrefab->SetActive(false);
    Wire(unitPrefab->AllInChildren<Button>());
  }
  for (const std::string& unitId : unitIDs) {
    const int id = IndexOf(unitId);
    isLoadeds[id] = false;
    Load(id);
  }
  return *this;
}

void FakeFullScreenUnit::Wire(const std::vector<Button*>& buttons) {
  // Checked during Init before any load starts, since buttons[0] needs at least one button.
  if (buttons.empty()) throw std::runtime_error("the template " + templatePath_ + " has no close button");
  buttons[0]->onClick.Add([self = Ref(this)] { self->fakeCloseAd(); });
}

void FakeFullScreenUnit::Load(int id) {
  unitPrefab->SetActive(false);
  if (ReloadClearsReady()) isLoadeds[id] = false;
  StartRoutine(fakeLoadDone(id));
}

Routine FakeFullScreenUnit::fakeLoadDone(int id) {
  co_await Seconds(FakeNetwork::kLoadSeconds);
  if (FakeNetwork::LoadFails()) {
    isLoadeds[id] = false;
    LogLoad(id, true);
    Report(AdUnitEvent::OnLoadFailed, {UnitIdOf(id), "fake load fail, dont worry!"});
    // The retry is a new coroutine that waits the full load time again; this one ends.
    StartRoutine(fakeLoadDone(id));
    co_return;
  }
  LogLoad(id, false);
  Report(AdUnitEvent::OnLoaded, {UnitIdOf(id)});
  isLoadeds[id] = true;
}

bool FakeFullScreenUnit::IsLoaded(int id) const {
  const auto ready = isLoadeds.find(id);
  return ready != isLoadeds.end() && ready->second;
}

bool FakeFullScreenUnit::Show(int id, AdStateCallback callback, AdPlacement /*placement*/) {
  _unitCallback = callback;
  if (FakeNetwork::ShowFails()) {
    SdkLog::Error("==> {} show failed! This is fake sitiuation for testing purpose,dont worry, your code is OK <==",
                  Subject(id));
    Report(AdUnitEvent::OnShowFailed, {UnitIdOf(id), "fake show fail!"});
    TellShow(callback, id, AdUnitState::Interupt);
    // True even for a simulated failure, which is told through the event and the Interupt state.
    // The template stays as it was and ID still names the unit shown before.
    return true;
  }
  ID = id;
  unitPrefab->SetActive(true);
  unitPrefab->GetInChildren<Text>()->text =
      FakeNetwork::Description(_adFomart, UnitIdOf(id), Settings().getAdNetOfID(_adFomart, id));
  SdkLog::Info("==> {} show! <==", Subject(id));
  Report(AdUnitEvent::OnShowed, {UnitIdOf(id)});
  // Set before the callback runs, so that code called from it already finds the advert showing.
  _isUnitShowed = true;
  TellShow(callback, id, AdUnitState::Open);
  return true;
}

// Throws for every unit that does not override it, so a full-screen advert is normally ended by
// its close button.
void FakeFullScreenUnit::Hide(int /*id*/) { throw NotImplemented("Hiding a full-screen advert"); }

std::string FakeFullScreenUnit::Subject(int id) const { return ToString(_adFomart) + " - " + UnitIdOf(id); }

void FakeFullScreenUnit::LogLoad(int id, bool failed) const {
  if (failed) {
    SdkLog::Info("==>  {}  load failed! <==", Subject(id));
  } else {
    SdkLog::Info("==> {} loaded! <==", Subject(id));
  }
}

void FakeFullScreenUnit::fakeCloseAd() {
  SdkLog::Info("==> {} close! <==", ToString(_adFomart));
  Report(AdUnitEvent::OnClosed, {UnitIdOf(ID)});
  _isUnitShowed = false;
  InvokeCallback(ID, AdUnitState::Closed);
  // Load also deactivates the template, and that is what takes the closed advert off the screen.
  Load(ID);
}

void FakeFullScreenUnit::Report(AdUnitEvent unitEvent, AdEventData datas) const {
  if (RaisesEvents()) RaiseEvent(unitEvent, std::move(datas));
}

void FakeFullScreenUnit::TellShow(const AdStateCallback& callback, int id, AdUnitState state) const {
  // An exception from the caller's code is logged and goes no further, so Show still returns its
  // result. Only types derived from std::exception are caught. A failed Open callback is logged on
  // one line, the others on two.
  try {
    if (callback) callback(id, state);
  } catch (const std::exception& error) {
    if (state == AdUnitState::Open) {
      Log::Error("call back on {} fail: Error: {} ", Subject(id), error.what());
    } else {
      FakeNetwork::LogFailedCallback(Subject(id), error);
    }
  }
}

}  // namespace ZIRK
