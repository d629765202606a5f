#include "engine/physics/Collider.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "sdk/Lib/DestroyListener.h"
#include "sdk/Lib/NotImplemented.h"
#include "sdk/Scripts/Ad/AdUnit/NativeModule/AdNativeObject_GO.h"
#include "sdk/Scripts/Ad/AdUnit/NativeModule/AdNativeObject_UI.h"
#include "tests/support/SdkRun.h"

namespace {

using namespace engine;
using namespace ZIRK;
using enum AdUnitState;
using enum AdUnitEvent;
using Ad::Native::AdNativeObject_UI;
using Events = std::vector<AdUnitEvent>;

/// A small view: every element hung on its own corners, one picture cell, and the view saved switched off.
void BuildTestView(SceneObject& view) {
  view.SetActive(false);
  auto& native = view.Add<AdNativeObject_UI>();
  native.rectTransform = view;
  const auto element = [&view](const char* name, Vec2 min, Vec2 max) -> SceneObject& {
    SceneObject& object = view.AddChild(name).SetAnchors(min, max);
    // Starts with no size; the view fits the collider to its element when it is shown, as
    // AViewFillsItsPartOfTheHostAfterTheFrame checks.
    object.Add<BoxCollider>(Vec2(0), Contact::None);
    return object;
  };
  native.adIcon = element("adIcon", {0, 0.8f}, {0.2f, 1}).Add<Image>();
  native.adChoice = element("adChoice", {0.9f, 0.9f}, {1, 1}).Add<Image>();
  native.headLine = element("headLine", {0.2f, 0.9f}, {0.9f, 1}).Add<Text>();
  native.advertiser = element("advertiser", {0.2f, 0.8f}, {0.9f, 0.9f}).Add<Text>();
  native.body = element("body", {0, 0.2f}, {1, 0.3f}).Add<Text>();
  native.price = element("price", {0, 0}, {0.2f, 0.1f}).Add<Text>();
  native.store = element("store", {0.2f, 0}, {0.4f, 0.1f}).Add<Text>();
  native.callToAction = element("callToAction", {0.6f, 0}, {1, 0.2f}).Add<Text>();
  // The cell is the pattern for further pictures: the view adds copies beside it under "pictures".
  // Clicks are taken by each cell's clickArea, not by the cell.
  SceneObject& pictures = view.AddChild("pictures").SetAnchors({0, 0.3f}, {1, 0.8f});
  native.adBGFitter = pictures.AddChild("cell", [](SceneObject& cell) {
    cell.Fill().Add<AspectRatioFitter>();
    cell.Add<Image>();
    cell.AddChild("clickArea").Fill().Add<BoxCollider>(Vec2(0), Contact::None);
  });
}

/// As "[0, null, none]", for comparing.
std::string Describe(const AdEventData& datas) {
  // The opening bracket is written with the first element, so an empty list comes out as "]"
  // alone.
  std::string text;
  for (const AdDatum& datum : datas) {
    text += text.empty() ? "[" : ", ";
    if (const int* index = std::get_if<int>(&datum)) text += std::to_string(*index);
    if (const auto* words = std::get_if<std::string>(&datum)) text += *words;
    if (std::holds_alternative<std::monostate>(datum)) text += "null";
  }
  return text + "]";
}

class NativeAds : public testing_support::SdkRun {
 public:
  /// Native units on those networks, each with its own id.
  void Prepare(const std::vector<std::string>& networks = {"Admob"}) {
    Json settings;
    for (std::size_t i = 0; i < networks.size(); ++i) {
      settings["adUnits"]["Native"]["AdUnitDatas"].push_back({{"network", networks[i]}, {"UnitId", Id(i)}});
    }
    assets.Write("ZIRK_Data.json", settings.dump());
    // The template is registered on the tree of the newly prepared engine, and has to be there
    // before Boot makes the views.
    SdkRun::Prepare();
    Tree().Register("AD/AdNative", BuildTestView);
  }
  void Start(const std::vector<std::string>& networks = {"Admob"}) {
    Prepare(networks);
    Boot();
    Listen();
  }
  // Starts from an empty list, so events of an earlier run of the same test don't count. lastData
  // is left as it was.
  void Listen() {
    events.clear();
    for (const AdUnitEvent unitEvent : kAdUnitEvents) {
      Bridge().AddCallback(AD_TYPE::Native, unitEvent, [this, unitEvent](AD_NETWORK, const AdEventData& datas) {
        events.push_back(unitEvent);
        lastData[unitEvent] = datas;
      });
    }
    Frames(2);
  }
  // Lets the lambdas in the case tables, which hold the fixture by reference, get at Record().
  AdStateCallback Recorder() { return Record(); }
  static std::string Id(std::size_t index) { return "native-" + std::to_string(index); }

  static const DictNativeObject& Views() { return *Bridge().getNativeObject(); }
  // Needs a live view: at() requires an entry for the unit, and the entry may be null once its
  // view was destroyed with a host. Tests where that can happen check Views() first.
  static AdNativeObject_UI& View(int ID = 0) { return *Views().at(ID); }
  /// A shown object on a canvas that a camera draws, 1000 x 800 canvas units.
  static SceneObject& MakeHost(Canvas::RenderMode mode = Canvas::RenderMode::ScreenSpaceCamera) {
    SceneObject& canvas = Tree().Build("HostCanvas", [mode](SceneObject& object) { Canvas::AddTo(object, 0, mode); });
    return canvas.AddChild("Host").SetSize({1000, 800});
  }
  void ShowIn(SceneObject& host, Vec2 min = Vec2(0), Vec2 max = Vec2(1)) {
    // The corners are fractions of the host. The view is put in place only after the frame, hence
    // the wait.
    Bridge().ShowAd(host, 0, "Shop", min.x, min.y, max.x, max.y);
    Wait(0.5);
  }
  static void ClickOn(const SceneObject& object) {
    // Only an element registered for the advert has a Button, so this can't be used on one that is
    // hidden or was refused.
    App().Touches().Press(0, object.Get<Button>()->ScreenRect().Centre());
    App().Touches().Release(0);
    Frames(4);
  }

  Events events;
  std::map<AdUnitEvent, AdEventData> lastData;
};

// One row per course of a unit: what the stand-in is told, what is done, and what the caller and the listeners hear.
TEST_F(NativeAds, StatesAndEventsOfAUnit) {
  struct Case {
    const char* name;
    std::function<void(platform::AdMobStandIn&)> steer;
    std::function<void(NativeAds&)> act;
    States states;
    Events events;
  };
  // The caller's own show, placed in a host as the bridge's native show would.
  const auto show = [](NativeAds& test) {
    Bridge().ShowAd(AD_TYPE::Native, 0, test.Recorder());
    Wait(0.5);
    // A refused show leaves the view switched off, and then there is nothing to place in a host.
    if (Views().at(0)->Object().ActiveSelf()) View().Show(MakeHost(), 0, 0, 0, 1, 1);
    Frames(2);
  };
  // The caller hears PreOpen and then Open, while the listeners hear OnPreOpen twice for the same
  // two steps.
  const Case cases[] = {
      {"a shown advert opens at once", {}, show, {PreOpen, Open}, {OnPreOpen, OnPreOpen}},
      {"a click on its headline",
       {},
       [&](NativeAds& test) {
         show(test);
         ClickOn(View().headLine->Object());
       },
       {PreOpen, Open, Click},
       {OnPreOpen, OnPreOpen, OnClick}},
      {"a click on a picture",
       {},
       [&](NativeAds& test) {
         show(test);
         // The first Child is the picture cell, the second its clickArea.
         ClickOn(View().adBGManager().Child(0).Child(0));
       },
       {PreOpen, Open, Click},
       {OnPreOpen, OnPreOpen, OnClick}},
      {"without fill it is refused, and retries",
       [](auto& admob) { admob.noFill = true; },
       [&](NativeAds& test) {
         show(test);
         // Long enough for one retry and too short for the next, so a single OnLoadFailed is
         // expected.
         Wait(3);
       },
       {None},
       {OnShowFailed, OnLoadFailed}},
      {"a refused registration asks for a new advert at once",
       [](auto& admob) { admob.refusedRegistrations = {"body"}; },
       [](NativeAds&) { Wait(0.4); },
       {},
       {OnLoaded}},
      {"hiding reports nothing", {}, [](NativeAds&) { Bridge().HideAd(AD_TYPE::Native, 0); }, {}, {}},
      {"a request overtaken by another is still answered",
       {},
       [](NativeAds&) {
         // The second LoadAd goes out before the first is answered, and each must still report its
         // own failure.
         AdMob().noFill = true;
         Bridge().LoadAd(AD_TYPE::Native, 0);
         Bridge().LoadAd(AD_TYPE::Native, 0);
         Wait(0.5);
       },
       {},
       {OnLoadFailed, OnLoadFailed}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Prepare();
    // Steering comes before Boot so that the first load meets it too. Listening starts afterwards,
    // so that load's events are not in the expected lists.
    if (row.steer) row.steer(AdMob());
    Boot();
    Listen();
    row.act(*this);
    EXPECT_EQ(states, row.states);
    EXPECT_EQ(events, row.events);
  }
}

// A shown advert reports through the loader that brought it, which outlives the requests that follow until the view
// shows another advert.
TEST_F(NativeAds, AShownAdvertGoesOnReportingWhileTheUnitLoadsAgain) {
  struct Case {
    const char* name;
    std::function<void(platform::AdMobStandIn&)> spoil;
    int heldLoaders;  // the shown advert's, and the current one's, and the stored advert's where it is another
  };
  const Case cases[] = {
      {"no fill", [](auto& admob) { admob.noFill = true; }, 2},
      {"a new advert whose icon is refused", [](auto& admob) { admob.refusedRegistrations = {"icon"}; }, 3},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Start();
    Bridge().ShowAd(AD_TYPE::Native, 0, Recorder());
    Wait(0.5);
    View().Show(MakeHost(), 0, 0, 0, 1, 1);
    Frames(2);
    // Stays valid through the later loads, because a new advert fills the same view instead of
    // replacing it.
    const SceneObject& headline = View().headLine->Object();
    ClickOn(headline);
    // Spoiled only after the first advert is shown, so that the advert on the view is a good one
    // and only its successor fails.
    row.spoil(AdMob());
    Bridge().LoadAd(AD_TYPE::Native, 0);
    Wait(1);
    ClickOn(headline);
    EXPECT_EQ(states, (States{PreOpen, Open, Click, Click}));
    EXPECT_EQ(std::ranges::count(events, OnClick), 2);
    EXPECT_EQ(AdMob().HeldNativeLoaders(), row.heldLoaders);

    // Once a new advert is on the view, the old loaders go, and the view reports to the new one.
    AdMob().noFill = false;
    AdMob().refusedRegistrations.clear();
    // Time for a further request, now with fill and nothing refused, to bring an advert and put it
    // on the view.
    Wait(3);
    EXPECT_EQ(AdMob().HeldNativeLoaders(), 1);
    ClickOn(headline);
    EXPECT_EQ(std::ranges::count(events, OnClick), 3);
  }
}

TEST_F(NativeAds, EventsCarryTheIndexOnLoadAndNoPlacementAfterAShow) {
  Start();
  ASSERT_TRUE(Bridge().IsAdLoaded(AD_TYPE::Native, 0));
  EXPECT_EQ(lastData.count(OnLoaded), 0u);  // before the listeners came
  Bridge().LoadAd(AD_TYPE::Native, 0);
  Wait(0.5);
  EXPECT_EQ(Describe(lastData[OnLoaded]), "[0, null, none]");
  ShowIn(MakeHost());
  // The description of an empty list: a show given the placement "Shop" passes no data to the
  // listeners.
  EXPECT_EQ(Describe(lastData[OnPreOpen]), "]");
  ClickOn(View().adIcon->Object());
  // A click carries the unit's id where a load carries its index, and its placement is null.
  EXPECT_EQ(Describe(lastData[OnClick]), "[native-0, null, null]");
}

TEST_F(NativeAds, OnlyAdMobUnitsGetViewsAndLoads) {
  Start({"Admob", "Yandex", "Admob"});
  // Views are keyed by the unit's index over all networks, so the Yandex unit in the middle leaves
  // a gap and the keys are 0 and 2.
  EXPECT_EQ(Views().size(), 2u);
  EXPECT_TRUE(Views().contains(0) && Views().contains(2));
  EXPECT_EQ(AdMob().requests[Id(0)], 1);
  EXPECT_EQ(AdMob().requests[Id(1)], 0);
  EXPECT_EQ(AdMob().requests[Id(2)], 1);
  EXPECT_FALSE(Bridge().IsAdLoaded(AD_TYPE::Native, 1));
}

// A unit whose own template makes no view is left out, and the other units go on.
TEST_F(NativeAds, ATemplateThatMakesNoViewLeavesItsUnitOut) {
  // Two ways to end up without a view: a path under which nothing is registered, and a template
  // that has no view component.
  for (const char* prefab : {"AD/NoSuchTemplate", "AD/Plain"}) {
    SCOPED_TRACE(prefab);
    // Written by hand because only the first unit names a Prefab. The second falls back to
    // "AD/AdNative" and must work as usual.
    Json settings;
    settings["adUnits"]["Native"]["AdUnitDatas"] = {{{"network", "Admob"}, {"UnitId", Id(0)}, {"Prefab", prefab}},
                                                    {{"network", "Admob"}, {"UnitId", Id(1)}}};
    assets.Write("ZIRK_Data.json", settings.dump());
    SdkRun::Prepare();
    Tree().Register("AD/AdNative", BuildTestView);
    Tree().Register("AD/Plain", [](SceneObject& object) { object.AddChild("picture").Add<Image>(); });
    Boot();
    Listen();
    EXPECT_TRUE(Logged(fmt::format("===> Native 0 has no view: {} makes none <===", prefab)));
    EXPECT_FALSE(Views().contains(0));
    EXPECT_EQ(AdMob().requests[Id(0)], 0);
    EXPECT_FALSE(View(1).Object().Parent()->Find("Plain")) << "what the template made is gone";

    // A show into a host for the unit without a view has to pass quietly; it has no callback to
    // report to.
    Bridge().ShowAd(MakeHost(), 0, "Shop");
    Bridge().ShowAd(AD_TYPE::Native, 0, Recorder());
    Bridge().ShowAd(AD_TYPE::Native, 1, Recorder());
    Wait(0.5);
    // Unit 0 was asked first, yet its None comes last: a refusal is reported later, while unit 1
    // opens within its own call.
    EXPECT_EQ(states, (States{PreOpen, Open, None}));
    EXPECT_TRUE(View(1).Object().ActiveSelf());
  }
}

TEST_F(NativeAds, TheViewShowsTheAssetsAndRegistersThem) {
  Prepare();
  // Three pictures for a template with one cell, with the square icon in the middle, so that a
  // cell which took its neighbour's shape would show.
  AdMob().nativeAssets.images = {"AD/poster", "AD/icon", "AD/poster"};
  Boot();
  AdNativeObject_UI& view = View();
  EXPECT_EQ(view.headLine->text, "Lumbrie's test advert");
  EXPECT_EQ(view.store->text, "Test store");
  // Two cells are added to the one of the template, and each fits its picture: the poster is 880 x 640.
  ASSERT_EQ(view.adBGManager().Children().size(), 3u);
  EXPECT_FLOAT_EQ(view.adBGManager().Child(0).Get<AspectRatioFitter>()->aspectRatio, 880.f / 640);
  EXPECT_FLOAT_EQ(view.adBGManager().Child(1).Get<AspectRatioFitter>()->aspectRatio, 1);
  for (const auto& cell : view.adBGManager().Children()) EXPECT_TRUE(cell->Child(0).Get<Button>());
  EXPECT_TRUE(view.callToAction->Object().Get<Button>());
}

TEST_F(NativeAds, ARefusedPriceIsHiddenAndTheUnitAsksAgainAtOnce) {
  Prepare();
  AdMob().refusedRegistrations = {"price"};
  Boot();
  // The count is already above 2 after the boot, because a refused registration asks again without
  // the growing waits that follow a failed load.
  const int requests = AdMob().requests[Id(0)];
  EXPECT_GT(requests, 2);
  EXPECT_FALSE(View().price->Object().ActiveSelf());
  // Registration stops at the refusal, so the store never gets its Button.
  EXPECT_FALSE(View().store->Object().Get<Button>());
  EXPECT_TRUE(Logged("===> Native Ad register price text error!<===="));
  Wait(1);
  EXPECT_GE(AdMob().requests[Id(0)], requests + 3);
}

TEST_F(NativeAds, AnAbsentAssetHidesItsElementUntilAnAdvertHasIt) {
  Prepare();
  // An empty string and a missing value both count as absent here, and both hide their element.
  AdMob().nativeAssets.adChoices = "";
  AdMob().nativeAssets.store = std::nullopt;
  AdMob().nativeAssets.callToAction = "";
  Boot();
  AdNativeObject_UI& view = View();
  EXPECT_FALSE(view.adChoice->Object().ActiveSelf());
  EXPECT_FALSE(view.store->Object().ActiveSelf());
  // An empty call to action leaves its element alone, unregistered.
  EXPECT_TRUE(view.callToAction->Object().ActiveSelf());
  EXPECT_FALSE(view.callToAction->Object().Get<Button>());
  EXPECT_TRUE(view.body->Object().Get<Button>());

  AdMob().nativeAssets = {};
  Bridge().LoadAd(AD_TYPE::Native, 0);
  Wait(0.5);
  EXPECT_TRUE(view.adChoice->Object().ActiveSelf());
  EXPECT_TRUE(view.store->Object().ActiveSelf());
  EXPECT_EQ(view.store->text, "Test store");
}

TEST_F(NativeAds, AViewFillsItsPartOfTheHostAfterTheFrame) {
  Start();
  SceneObject& host = MakeHost();
  // The lower quarter of the 1000 x 800 host: 1000 x 200, with its centre 100 above the bottom
  // edge. The host's own centre is 400 above it, hence the offset of -300.
  ShowIn(host, {0, 0}, {1, 0.25f});
  SceneObject& view = View().Object();
  EXPECT_EQ(view.Parent(), &host);
  EXPECT_TRUE(view.IsShown());
  const Rect area = view.LocalRect();
  EXPECT_NEAR(area.Size().x, 1000, 0.01);
  EXPECT_NEAR(area.Size().y, 200, 0.01);
  EXPECT_NEAR(view.Position().y - host.Position().y, -300, 0.01);
  const SceneObject& headline = View().headLine->Object();
  // The collider was made with no size, so this shows that it was fitted after the layout. The
  // headline spans 0.2 to 0.9 of the width, which is 700 of 1000.
  EXPECT_EQ(headline.Get<BoxCollider>()->Size(), headline.Size());
  EXPECT_NEAR(headline.Size().x, 700, 0.01);
  EXPECT_EQ(View().body->text, AdMob().nativeAssets.body);
}

TEST_F(NativeAds, AViewOutlivesItsHostAndCanBeShownAgain) {
  Start();
  SceneObject& host = MakeHost();
  ShowIn(host);
  ShowIn(host);
  // Each show adds a listener of its own to the host, so two of them answer its destruction, and
  // the view must survive being handed back twice.
  EXPECT_EQ(host.AllInChildren<Lib::DestroyListener>().size(), 2u);
  host.Destroy();
  Frames(1);
  ASSERT_TRUE(Views().at(0));
  // Before the host goes, the view is switched off and moved under another parent, ready for the
  // next show.
  EXPECT_FALSE(View().Object().ActiveSelf());
  EXPECT_NE(View().Object().Parent(), nullptr);

  SceneObject& next = MakeHost();
  ShowIn(next);
  EXPECT_EQ(View().Object().Parent(), &next);
  EXPECT_TRUE(View().Object().IsShown());
}

TEST_F(NativeAds, AViewLostWithAHiddenHostIsMadeAgain) {
  Start();
  SceneObject& hidden = MakeHost();
  // A host that is not active when the view is hung into it doesn't give the view back on its
  // destruction, so the view is lost with it.
  hidden.SetActive(false);
  ShowIn(hidden);
  EXPECT_TRUE(Logged("You must active parent BEFORE call show ad native!"));
  hidden.Destroy();
  Frames(1);
  // The unit keeps its entry, now null. The next show makes a new view and fills it with the
  // advert's texts again.
  EXPECT_FALSE(Views().at(0));

  SceneObject& next = MakeHost();
  ShowIn(next);
  ASSERT_TRUE(Views().at(0));
  EXPECT_EQ(View().Object().Parent(), &next);
  EXPECT_EQ(View().headLine->text, "Lumbrie's test advert");
}

TEST_F(NativeAds, AViewThatCantBeClickedSaysSoInRed) {
  Start();
  // On an overlay canvas the view's elements can't be clicked. The warning replaces four of the
  // texts, and the others keep the advert's words.
  ShowIn(MakeHost(Canvas::RenderMode::ScreenSpaceOverlay));
  for (const Text* text :
       {View().headLine.Get(), View().body.Get(), View().advertiser.Get(), View().callToAction.Get()}) {
    EXPECT_EQ(text->text, AdNativeObject_UI::kOffCanvasWarning);
    EXPECT_EQ(text->style.color, (Color{1, 0, 0, 1}));
  }
  EXPECT_EQ(View().store->text, "Test store");
  EXPECT_TRUE(Logged("native AD not clickable"));
}

TEST_F(NativeAds, FailuresAreNeverForgiven) {
  Prepare();
  AdMob().noFill = true;
  Boot();
  const auto secondsToNextRequest = [] {
    const double start = App().RealTime();
    const int before = AdMob().requests[Id(0)];
    while (AdMob().requests[Id(0)] == before && App().RealTime() - start < 100) Frames(1);
    return static_cast<int>(App().RealTime() - start);
  };
  // Skips the wait already under way, so that the steps below are measured in full.
  secondsToNextRequest();
  for (const int wait : {4, 8, 16, 32, 64, 64}) EXPECT_EQ(secondsToNextRequest(), wait);
  AdMob().noFill = false;
  // Outlasts the longest wait, so the pending retry brings an advert.
  Wait(65);
  ASSERT_TRUE(Bridge().IsAdLoaded(AD_TYPE::Native, 0));
  AdMob().noFill = true;
  Bridge().LoadAd(AD_TYPE::Native, 0);
  secondsToNextRequest();
  // A full-screen unit goes back to 2 seconds after a success, but a native unit stays at the top
  // step of 64.
  EXPECT_EQ(secondsToNextRequest(), 64);
  // A failed reload doesn't cost the unit the advert it already holds.
  EXPECT_TRUE(Bridge().IsAdLoaded(AD_TYPE::Native, 0));
}

TEST_F(NativeAds, AViewInTheWorldShowsOnlyPictures) {
  // The view is used directly, without a unit or a boot.
  SdkRun::Prepare();
  auto& view = Tree().Build("WorldView", [](SceneObject&) {}).Add<Ad::Native::AdNativeObject_GO>();
  view.adBGFitter = view.Object().AddChild("pictures").AddChild("cell", [](SceneObject& cell) {
    cell.Add<SpriteRenderer>();
    cell.AddChild("clickArea");
  });
  const auto answered = view.setAdBG({"AD/poster", "AD/icon"});
  // One click area is returned for each picture, in the order given. The second belongs to a cell
  // added beside the template's only one, and its parent carries the second sprite.
  ASSERT_EQ(answered.size(), 2u);
  EXPECT_EQ(answered[1]->Parent()->Get<SpriteRenderer>()->sprite.Path(), "AD/icon");
  // The setters for texts and icon throw in this kind of view, so a caller must not treat it like
  // one on a canvas.
  EXPECT_THROW(view.SetHeadlineText("Test advert"), NotImplemented);
  EXPECT_THROW(view.SetIconTexture("AD/icon"), NotImplemented);
}

}  // namespace
