/*
 * Assembles the parts that several board templates have in common: pictures, animated figures,
 * effects, walls, a character's line and feet, buttons and a bobbing motion. Each function adds
 * components or children to an object owned by the caller, and several return the new part so that
 * the caller can store it in a gameplay component. Colliders and layers are set here only for
 * walls and feet; otherwise the template chooses them.
 */
#include "scenes/board/Pieces.h"

#include "Scripts/Gameplay/Character/Player/ObstacleInteractionArea.h"
#include "Scripts/Gameplay/DrawMechanic/DrawLine.h"
#include "Scripts/Gameplay/Elements/GameElement/ButtonElement.h"
#include "Scripts/Gameplay/Elements/GameElement/WallElement.h"
#include "engine/tween/AnimationSequence.h"

namespace scenes {

using namespace engine;

namespace {

// How far the button's cap sits above its base when it is built.
constexpr float kButtonTravel = 0.09f;

}  // namespace

SceneObject& AddPicture(SceneObject& parent, const std::string& path, int order, Vec2 position) {
  SceneObject& child = parent.AddChild("Picture", position);
  child.Add<SpriteRenderer>(path, order);
  return child;
}

Utils::AnimHelper& AddCharacter(SceneObject& figure, std::string_view skeleton, int order) {
  auto& view = figure.Add<SkeletonView>(skeleton);
  view.sortingOrder = order;
  return figure.Add<Utils::AnimHelper>(view);
}

ParticleSystem& AddEffect(SceneObject& parent, ParticleStyle style, Vec2 position) {
  return parent.AddChild("Effect", position).Add<ParticleSystem>(std::move(style), Order::kEffect);
}

// Sets the layer as well as the collider, so the caller shouldn't assign another layer afterwards.
void AddWall(SceneObject& object, Vec2 size) {
  object.layer = Layer::kSolid;
  object.Add<BoxCollider>(size);
  object.Add<Gameplay::Elements::GameElement::WallElement>(kBlocksLines);
}

// The line and the feet are separate children, so the feet can have their own layer and a radius
// unlike that of the character's root. `smoke` must already exist, as the feet's area keeps hold
// of it.
void AddLineAndFeet(SceneObject& object, Gameplay::Character::Player::Player& character, float radius,
                    ParticleSystem& smoke) {
  SceneObject& line = object.AddChild("Line");
  line.Add<LineRenderer>().sortingOrder = Order::kLine;
  character.movingLine = line.Add<Gameplay::DrawMechanic::DrawLine>();

  SceneObject& feet = object.AddChild("Feet");
  feet.layer = Layer::kFeet;
  feet.Add<CircleCollider>(radius, Contact::Trigger);
  feet.Add<Gameplay::Character::Player::ObstacleInteractionArea>().smokeFx = smoke;
}

void AddButton(SceneObject& object, const std::string& folder, int gateID) {
  auto& element = object.Add<GamePlay::Elements::GameElement::ButtonElement>(kHarmless);
  element.gateID = gateID;
  AddPicture(object, folder + "button_base", Order::kGround);
  // Only the cap is handed to the element. The base stays a plain picture that nothing here refers
  // to again.
  element.button = AddPicture(object, folder + "button_" + std::to_string(gateID), Order::kGround, {0, kButtonTravel});
}

void Bob(SceneObject& object, float height, float seconds) {
  // Read once, at build time, so the object must already stand at its resting place.
  const Vec2 low = object.LocalPosition();
  const Vec2 high = low + Vec2(0, height);
  // Steps share one start time, and the last value is a delay. With `seconds` at 0.6 the rise
  // takes 0 to 0.3 and the fall waits 0.3, then takes 0.3 to 0.6.
  object.Add<AnimationSequence>(AnimationSequence::Mode::Repeat)
      .Move(object, low, high, {seconds / 2, Ease::InOutSine})
      .Move(object, high, low, {seconds / 2, Ease::InOutSine, seconds / 2});
}

}  // namespace scenes
