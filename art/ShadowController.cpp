/*
 * Adds a child object that draws the same sprite in the shadow's colour, and keeps it at the
 * current offset.
 */
#include "art/ShadowController.h"

#include "art/MaterialRenderer.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void ShadowController::OnStart() {
  const Ref caster = Object().Get<SpriteRenderer>();
  shadowPlane_ = Object().AddChild("Shadow", offset);
  auto& shadow = shadowPlane_->Add<art::MaterialRenderer>(caster->sprite);
  // Scale, colour and material are read only on start; later changes do not reach the shadow.
  shadow.pixelsPerUnit = caster->pixelsPerUnit;
  shadow.color = ShadowColor;
  if (shadowMaterial) shadow.materials.push_back(shadowMaterial);
}

void ShadowController::OnFrame() {
  if (shadowPlane_) shadowPlane_->SetLocalPosition(offset);
}
