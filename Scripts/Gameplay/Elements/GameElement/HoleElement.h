#pragma once

#include "Scripts/Gameplay/Elements/BoardElement.h"
#include "Scripts/Utils/AnimHelper.h"
#include "engine/sound/AudioSource.h"

namespace GamePlay::Elements::GameElement {

/// A hole whose dog, the object's first child, turns on whoever steps in.
class HoleElement : public Gameplay::Elements::BoardElement {
 public:
  using BoardElement::BoardElement;

  /// Empty for a hole without a dog.
  engine::Ref<Utils::AnimHelper> animHelper;
  engine::Ref<engine::AudioSource> dogBarkSound;

  void Execute(engine::SceneObject& obj) override;
  Utils::AnimHelper& GetDogAnimHelper() const { return *animHelper; }

 protected:
  void OnStart() override;
};

}  // namespace GamePlay::Elements::GameElement
