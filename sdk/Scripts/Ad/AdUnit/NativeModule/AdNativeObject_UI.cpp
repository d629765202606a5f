/*
 * Fills a widget view with an advert's assets and places it into a host. The setters write an
 * asset into its widget and answer the object to register; the optional texts share ShowText. Show
 * moves the view under the host and stretches it between the anchors, then a routine waits for the
 * end of the frame, refits the elements and their colliders, and calls CheckCanvas, which may
 * overwrite the advert's texts with a warning.
 */
#include "sdk/Scripts/Ad/AdUnit/NativeModule/AdNativeObject_UI.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "sdk/Lib/DestroyListener.h"

namespace ZIRK::Ad::Native {
namespace {

using namespace engine;

constexpr Color kWarningRed{1, 0, 0, 1};

/// Shows the text, or switches its element off when there is none. An empty text is still a text.
SceneObject* ShowText(Text& element, const std::optional<std::string>& text) {
  if (!text) {
    element.Object().SetActive(false);
    return nullptr;
  }
  element.text = *text;
  element.Object().SetActive(true);
  return &element.Object();
}

/// Makes the element fill its anchors, and its collider cover it.
void FitToAnchors(SceneObject& element) {
  element.SetLocalPosition(Vec2(0)).SetSize(Vec2(0));
  // The collider copies the element's size, so it must be set after the element has been refitted.
  if (auto* collider = element.Get<BoxCollider>()) collider->SetSize(element.Size());
}

}  // namespace

std::vector<SceneObject*> AdNativeObject_UI::setAdBG(const std::vector<Picture>& texs) {
  std::vector<SceneObject*> answer;
  SceneObject& container = adBGManager();
  for (std::size_t i = 0; i < texs.size(); ++i) {
    SceneObject* cell = &PictureCell(container, i, *adBGFitter);
    const Vec2 size = texs[i].Size();
    if (auto* fitter = cell->GetInChildren<AspectRatioFitter>()) {
      fitter->aspectMode = AspectRatioFitter::AspectMode::FitInParent;
      // A picture of 1200 by 600 gives a ratio of 2. A height of zero gives 0 instead of a
      // division by zero.
      fitter->aspectRatio = size.y == 0 ? 0 : size.x / size.y;
      fitter->Apply();
    }
    if (auto* image = cell->GetInChildren<Image>()) image->sprite = texs[i];
    cell->SetActive(true);
    answer.push_back(&cell->Child(0));
  }
  return answer;
}

SceneObject* AdNativeObject_UI::SetIconTexture(const Picture& tex) {
  adIcon->sprite = tex;
  return &adIcon->Object();
}

SceneObject* AdNativeObject_UI::SetHeadlineText(const std::optional<std::string>& headline) {
  headLine->text = headline.value_or("");
  return &headLine->Object();
}

SceneObject* AdNativeObject_UI::SetAdChoicesLogoTexture(const Picture& tex) {
  // One call switches the logo both ways, so a logo that an earlier advert lacked comes back on
  // with the next one that has it.
  adChoice->Object().SetActive(static_cast<bool>(tex));
  if (!tex) return nullptr;
  adChoice->sprite = tex;
  return &adChoice->Object();
}

SceneObject* AdNativeObject_UI::SetCallToActionText(const std::optional<std::string>& ctaText) {
  return ShowText(*callToAction, ctaText);
}

SceneObject* AdNativeObject_UI::SetAdvertiserText(const std::optional<std::string>& advertText) {
  return ShowText(*advertiser, advertText);
}

SceneObject* AdNativeObject_UI::SetBodyText(const std::optional<std::string>& bodyText) {
  return ShowText(*body, bodyText);
}

SceneObject* AdNativeObject_UI::SetPrice(const std::optional<std::string>& priceText) {
  return ShowText(*price, priceText);
}

SceneObject* AdNativeObject_UI::SetStore(const std::optional<std::string>& storeText) {
  return ShowText(*store, storeText);
}

void AdNativeObject_UI::Show(SceneObject& parent, int ID, float MinX, float MinY, float MaxX, float MaxY) {
  Log::Error("Set parent native {}", parent.name);
  SceneObject& view = Object();
  const Vec2 world = view.Position();
  view.SetParent(parent);
  view.SetPosition(world);
  parent.Add<Lib::DestroyListener>().Init(ID);

  view.SetScale(1).SetLocalPosition(Vec2(0)).SetRotation(Vec3(0));
  // With no size of its own, the view takes exactly the anchors' rectangle: MinX 0 and MaxX 0.5
  // cover the left half of the host.
  view.SetSize(Vec2(0)).SetAnchors({MinX, MinY}, {MaxX, MaxY});
  // A hidden host is reported but does not stop the call; the view has already been moved by now.
  if (!view.IsShown()) Log::Error("You must active parent BEFORE call show ad native!");
  StartRoutine(wait());
}

Routine AdNativeObject_UI::wait() {
  // The colliders are sized after the frame ends, when the new parent and anchors are already in
  // place.
  co_await EndOfFrame();
  for (const auto* element : {static_cast<Widget*>(adIcon.Get()), static_cast<Widget*>(adChoice.Get()),
                              static_cast<Widget*>(callToAction.Get()), static_cast<Widget*>(advertiser.Get()),
                              static_cast<Widget*>(headLine.Get()), static_cast<Widget*>(body.Get()),
                              static_cast<Widget*>(price.Get()), static_cast<Widget*>(store.Get())}) {
    if (element) FitToAnchors(element->Object());
  }
  for (const auto& cell : adBGManager().Children()) {
    // The first child is the object that setAdBG answers for registration, so it is the one whose
    // collider must cover the picture.
    if (!cell->Children().empty()) FitToAnchors(cell->Child(0));
  }
  CheckCanvas();
}

void AdNativeObject_UI::CheckCanvas() {
  const auto* canvas = Object().GetInParents<Canvas>();
  // Having no canvas above the view counts the same as an overlay canvas: both go on to the
  // warning.
  if (canvas && canvas->renderMode != Canvas::RenderMode::ScreenSpaceOverlay) return;
  Log::Error("{}", kOffCanvasWarning);
  // The warning replaces the advert's own wording in these four texts until they are set again;
  // price and store keep theirs.
  for (Text* text : {callToAction.Get(), advertiser.Get(), headLine.Get(), body.Get()}) {
    if (!text) continue;
    text->text = kOffCanvasWarning;
    text->style.color = kWarningRed;
    text->color = Color{};
  }
}

}  // namespace ZIRK::Ad::Native
