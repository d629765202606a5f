/*
 * Serves native test adverts, whose pictures and texts the game lays out by itself. A loader
 * answers each request on the client's event thread with an error or an advert. The advert puts a
 * `RegisteredAsset` on the objects that the game registers, and these report clicks and the
 * impression to the loader. All objects of one advert share a `Reporting`, which holds the loader
 * weakly, so registered objects don't keep it alive.
 */
#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/AdMobStandIn.h"
#include "platform/NativeAd.h"

namespace platform {
namespace {

using namespace engine;

/// What the objects of one advert report to: the loader that brought it, and whether it has been seen.
struct Reporting {
  std::weak_ptr<NativeAdLoader> loader;
  EventThread* thread = nullptr;
  // Shared by all objects of the advert, which is what limits it to one impression.
  bool seen = false;

  // Takes a function that picks the event, because the event is a member of the loader and can
  // only be reached while that exists. Once posted, the closure holds the loader until the event
  // has been raised; if the loader is already gone, nothing is posted.
  void Raise(const Event<>& (*event)(NativeAdLoader&)) const {
    if (const auto owner = loader.lock()) thread->Post([owner, event] { event(*owner).Raise(); });
  }
};

/// Put on a registered object: a touch on it is a click, and the first frame in which it is on the screen counts the
/// impression of its advert.
class RegisteredAsset : public Component {
 public:
  // Runs again when the object is registered for another advert. The impression is then counted
  // for the new one, whose `seen` starts out false. A button that the object already has is used
  // instead of adding a second.
  void Follow(std::shared_ptr<Reporting> reporting) {
    reporting_ = std::move(reporting);
    auto* button = Object().Get<Button>();
    if (!button) button = &Object().Add<Button>();
    button->onClick.Set("native advert", [reporting = reporting_] {
      reporting->Raise([](NativeAdLoader& loader) -> const Event<>& { return loader.onNativeAdClicked; });
    });
  }

 protected:
  void OnFrame() override {
    // An object without a canvas above it isn't on the screen yet and tries again in the next
    // frame. If five objects are registered, the first to pass this line sets `seen`, and the
    // other four stop here.
    if (!reporting_ || reporting_->seen || !Object().GetInParents<Canvas>()) return;
    reporting_->seen = true;
    reporting_->Raise([](NativeAdLoader& loader) -> const Event<>& { return loader.onNativeAdImpression; });
  }

 private:
  std::shared_ptr<Reporting> reporting_;
};

Picture PictureOf(const std::string& path) { return path.empty() ? Picture() : Picture(path); }

class TestNativeAd : public NativeAd {
 public:
  // Copies the assets and the refusals, so changing the client's settings later doesn't alter an
  // advert that has already been requested.
  TestNativeAd(const AdMobStandIn& client, std::shared_ptr<Reporting> reporting)
      : assets_(client.nativeAssets), refused_(client.refusedRegistrations), reporting_(std::move(reporting)) {}

  std::vector<Picture> GetImageTextures() const override {
    std::vector<Picture> images;
    for (const std::string& path : assets_.images) images.push_back(PictureOf(path));
    return images;
  }
  Picture GetIconTexture() const override { return PictureOf(assets_.icon); }
  std::optional<std::string> GetHeadlineText() const override { return assets_.headline; }
  Picture GetAdChoicesLogoTexture() const override { return PictureOf(assets_.adChoices); }
  std::optional<std::string> GetCallToActionText() const override { return assets_.callToAction; }
  std::optional<std::string> GetAdvertiserText() const override { return assets_.advertiser; }
  std::optional<std::string> GetBodyText() const override { return assets_.body; }
  std::optional<std::string> GetPrice() const override { return assets_.price; }
  std::optional<std::string> GetStore() const override { return assets_.store; }

  void RegisterImageGameObjects(const std::vector<SceneObject*>& objects) override {
    // The result is dropped, since this call has none to give: if "images" is refused, none of
    // these objects reports anything, and the caller isn't told.
    for (SceneObject* object : objects) Register("images", *object);
  }
  bool RegisterIconImageGameObject(SceneObject& object) override { return Register("icon", object); }
  bool RegisterHeadlineTextGameObject(SceneObject& object) override { return Register("headline", object); }
  bool RegisterAdChoicesLogoGameObject(SceneObject& object) override { return Register("adChoices", object); }
  bool RegisterCallToActionGameObject(SceneObject& object) override { return Register("callToAction", object); }
  bool RegisterAdvertiserTextGameObject(SceneObject& object) override { return Register("advertiser", object); }
  bool RegisterBodyTextGameObject(SceneObject& object) override { return Register("body", object); }
  bool RegisterPriceGameObject(SceneObject& object) override { return Register("price", object); }
  bool RegisterStoreGameObject(SceneObject& object) override { return Register("store", object); }

 private:
  // A refused object is left untouched. Otherwise its `RegisteredAsset` is reused if it has one,
  // so an object registered twice still reports through a single component.
  bool Register(const std::string& asset, SceneObject& object) {
    if (refused_.contains(asset)) return false;
    auto* registered = object.Get<RegisteredAsset>();
    if (!registered) registered = &object.Add<RegisteredAsset>();
    registered->Follow(reporting_);
    return true;
  }

  AdMobStandIn::NativeAssets assets_;
  std::set<std::string> refused_;
  std::shared_ptr<Reporting> reporting_;
};

class TestNativeAdLoader : public NativeAdLoader, public std::enable_shared_from_this<TestNativeAdLoader> {
 public:
  TestNativeAdLoader(AdMobStandIn& client, std::string unitId) : client_(client), unitId_(std::move(unitId)) {}

  std::string GetAdUnitId() const override { return unitId_; }

  /// A loader that nobody holds any longer hears nothing, neither the answer to its request nor its adverts.
  void LoadAd() override {
    EventThread& thread = client_.Thread();
    // The outcome is settled now and only its delivery waits, so losing the connection in the
    // meantime changes nothing.
    if (const auto error = client_.TakeRequest(unitId_)) {
      return thread.Post(
          [loader = weak_from_this(), error] {
            if (const auto self = loader.lock()) self->onAdFailedToLoad.Raise(*error);
          },
          client_.loadSeconds);
    }
    // The loader goes into this and into the closure below only as a weak pointer; a shared one
    // would keep an abandoned loader alive. The advert itself is held by the closure until it is
    // delivered.
    const auto reporting = std::make_shared<Reporting>(Reporting{.loader = weak_from_this(), .thread = &thread});
    const auto advert = std::make_shared<TestNativeAd>(client_, reporting);
    thread.Post(
        [loader = weak_from_this(), advert] {
          if (const auto self = loader.lock()) self->onNativeAdLoaded.Raise(advert);
        },
        client_.loadSeconds);
  }

 private:
  AdMobStandIn& client_;
  std::string unitId_;
};

}  // namespace

std::shared_ptr<NativeAdLoader> AdMobStandIn::CreateNativeAdLoader(const std::string& unitId) {
  const auto loader = std::make_shared<TestNativeAdLoader>(*this, unitId);
  // Keeps the list from growing with every loader made. Loaders may still expire between two
  // calls, so `HeldNativeLoaders` checks each entry again.
  std::erase_if(nativeLoaders_, [](const auto& held) { return held.expired(); });
  nativeLoaders_.push_back(loader);
  return loader;
}

int AdMobStandIn::HeldNativeLoaders() const {
  return static_cast<int>(std::ranges::count_if(nativeLoaders_, [](const auto& held) { return !held.expired(); }));
}

}  // namespace platform
