/*
 * Plays the part of a banner with one template band shared by all units. Init builds the band and
 * starts a load for each unit; a load is a coroutine that waits, draws an outcome and starts over
 * until it succeeds, then shows the unit if its flag asks for that. Show writes the unit's text
 * into the band and stores its index in ID, on which the size button acts. Because the band is
 * shared, a load or hide of one unit takes down whichever is on the screen.
 */
#include "sdk/Scripts/Ad/AdUnit/FakeBandUnit.h"

#include "engine/scene/SceneTree.h"
#include "engine/ui/Text.h"
#include "sdk/Lib/SdkLog.h"
#include "sdk/Scripts/Ad/AdUnit/FakeNetwork.h"

namespace ZIRK {

using namespace engine;

void FakeBandUnit::AnchorBand(SceneObject& band, float height, BannerPosition position) {
  // Anchors are shares of the parent, with y counted upwards. In the centred cases the height is
  // also the side margin: a short band of 0.12 at the top spans 0.12 to 0.88 across and 0.88 to 1
  // up, while a tall one of 0.3 spans 0.3 to 0.7 and 0.7 to 1.
  const float top = 1 - height;
  switch (position) {
    case BannerPosition::TopLeft:
    case BannerPosition::CenterLeft:
      band.SetAnchors({0, top}, {0.5f, 1});
      break;
    case BannerPosition::TopCenter:
    case BannerPosition::Centered:
      band.SetAnchors({height, top}, {1 - height, 1});
      break;
    case BannerPosition::TopRight:
    case BannerPosition::CenterRight:
      band.SetAnchors({0.5f, top}, {1, 1});
      break;
    case BannerPosition::BottomLeft:
      band.SetAnchors({0, 0}, {0.5f, height});
      break;
    case BannerPosition::BottomCenter:
      band.SetAnchors({height, 0}, {1 - height, height});
      break;
    case BannerPosition::BottomRight:
      band.SetAnchors({0.5f, 0}, {1, height});
      break;
    default:
      return;
  }
  band.SetSize(Vec2(0));
}

AdUnitModule& FakeBandUnit::Init(Init_& ModuleSDK, AD_TYPE aD_TYPE, const std::vector<std::string>& unitIDs) {
  AdUnitModule::Init(ModuleSDK, aD_TYPE, unitIDs);
  SdkLog::Info("==> {} Init! <==", ToString(_adFomart));
  // A repeated Init reuses the band; building it again would leave a second template under the
  // object.
  if (!unitPrefab) {
    unitPrefab = Tree().Instantiate(templatePath_, {.parent = &Object()});
    if (!unitPrefab || unitPrefab->Children().empty())
      throw std::runtime_error("the template " + templatePath_ + " is missing");
    unitPrefab->SetActive(false);
    band_ = unitPrefab->Child(0);
    AnchorBand(*band_, heightAtStart_, Position());
    if (HasSizeButton()) {
      Button* button = unitPrefab->GetInChildren<Button>();
      if (!button) throw std::runtime_error("the template " + templatePath_ + " has no size button");
      sizeButton_ = *button;
      button->onClick.Add([self = Ref(this)] { self->fakeCollapse(); });
    }
  }
  for (const std::string& unitId : unitIDs) {
    const int id = IndexOf(unitId);
    // Units whose Load does not clear the ready flag get their first value here.
    if (!LoadResets()) isLoadeds[ReadyKey(id)] = false;
    // Show and Hide in this class leave this flag alone, so it keeps the format's default for
    // every later load.
    _isBannerCurrentlyShows[unitId] = ShowsAfterLoad();
    Load(id);
  }
  return *this;
}

void FakeBandUnit::Load(int id) {
  if (LoadResets()) Log::Error("{}---{}", Object().name, id);
  unitPrefab->SetActive(false);
  if (LoadResets()) {
    isLoadeds[ReadyKey(id)] = false;
    isFullSizes[UnitIdOf(id)] = false;
  }
  StartRoutine(fakeLoadDone(id));
}

Routine FakeBandUnit::fakeLoadDone(int id) {
  co_await Seconds(FakeNetwork::kLoadSeconds);
  if (FakeNetwork::LoadFails()) {
    isLoadeds[ReadyKey(id)] = false;
    SdkLog::Info("==> {} load failed! <==", ToString(_adFomart));
    // Each failure starts a fresh wait and a fresh draw with no limit on tries; at even odds a
    // unit needs two tries on average.
    StartRoutine(fakeLoadDone(id));
    co_return;
  }
  SdkLog::Info("==> {} loaded! <==", ToString(_adFomart));
  isLoadeds[ReadyKey(id)] = true;
  if (_isBannerCurrentlyShows[UnitIdOf(id)]) Show(id, {}, std::nullopt);
}

bool FakeBandUnit::IsLoaded(int id) const {
  const auto ready = isLoadeds.find(ReadyKey(id));
  return ready != isLoadeds.end() && ready->second;
}

bool FakeBandUnit::Show(int id, AdStateCallback callback, AdPlacement /*placement*/) {
  _unitCallback = callback;
  const auto tell = [&](AdUnitState state) {
    if (callback) callback(id, state);
  };
  if (FakeNetwork::ShowFails()) {
    SdkLog::Error("==> {} show failed! This is fake sitiuation for testing purpose,dont worry, your code is OK <==",
                  ToString(_adFomart));
    try {
      tell(AdUnitState::Interupt);
    } catch (const std::exception& error) {
      FakeNetwork::LogFailedCallback(ToString(_adFomart), error);
    }
    // A simulated failure also returns true: the caller learns of it from the Interupt state, not
    // from the result. The band and ID keep what they had.
    return true;
  }
  // Must come before fakeCollapse, which looks up the unit through ID.
  ID = id;
  unitPrefab->SetActive(true);
  unitPrefab->GetInChildren<Text>()->text =
      FakeNetwork::Description(_adFomart, UnitIdOf(id), Settings().getAdNetOfID(_adFomart, id));
  SdkLog::Info("==> {} show! <==", ToString(_adFomart));
  try {
    // Where loads reset the size, the unit is marked short at this point, so the switch makes the
    // first show after a load tall.
    if (HasSizeButton()) fakeCollapse();
    tell(AdUnitState::Open);
  } catch (const std::exception& error) {
    Log::Error("call back on {} fail: Error: {} ", ToString(_adFomart), error.what());
  }
  return true;
}

void FakeBandUnit::Hide(int /*id*/) { unitPrefab->SetActive(false); }

void FakeBandUnit::fakeCollapse() {
  const std::string unitId = UnitIdOf(ID);
  RaiseEvent(AdUnitEvent::OnClick, {unitId});
  InvokeCallback(ID, AdUnitState::Click);
  // The exchange yields the size before the switch and stores the opposite. From tall, the flag
  // becomes false, the label offers Full and the band shrinks to 0.12; from short, the label
  // offers Collapse and it grows to 0.3.
  const bool wasTall = std::exchange(isFullSizes[unitId], !isFullSizes[unitId]);
  if (Text* label = sizeButton_->Object().GetInChildren<Text>()) label->text = wasTall ? "Full" : "Collapse";
  AnchorBand(*band_, wasTall ? kShortBand : kTallBand, Position());
}

}  // namespace ZIRK
