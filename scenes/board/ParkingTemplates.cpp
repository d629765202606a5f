/*
 * Builds the pieces of a parking level and registers each under the id that levels ask for.
 * RegisterParkingTemplates maps every id to one of the builders, which take an empty SceneObject
 * and give it layer, collider, behaviour and pictures. Colours and gate numbers are bound in at
 * registration, so one builder serves a whole family of ids. BuildYard stands apart from the table
 * and is called directly for the ground and its rim.
 */
#include "scenes/board/ParkingTemplates.h"

#include "Scripts/Gameplay/Elements/GameElement/HoleElement.h"
#include "Scripts/Gameplay/NewModeElement/Elements/PGateElement.h"
#include "Scripts/Gameplay/NewModeElement/Player/Monster.h"
#include "Scripts/Gameplay/NewModeElement/Player/MonsterInteractionArea.h"
#include "Scripts/LevelSystem/ParkingMode/ParkingLevelSystem.h"
#include "engine/physics/Collider.h"
#include "scenes/board/Effects.h"
#include "scenes/board/Pieces.h"

namespace scenes {

using namespace engine;
using Gameplay::NewModeElement::Player::Monster;
using Gameplay::NewModeElement::Player::MonsterColor;
using Gameplay::NewModeElement::Player::MonsterInteractionArea;

namespace {

// Width and height of the playable ground. BuildYard places the rim just outside it.
constexpr Vec2 kYardSize{10, 20};
constexpr float kPickUpRadius = 0.95f;
/// Two monsters touch at twice this.
constexpr float kBodyRadius = 0.5f;
/// Smaller than the body, so that a monster that only brushes a hazard gets by.
constexpr float kFeetRadius = 0.3f;
constexpr float kHoleRadius = 0.55f;
constexpr float kButtonRadius = 0.55f;

// Ties a colour to the word used for it in template ids and picture paths, so a name here has to
// match the asset names.
struct NamedColor {
  MonsterColor color;
  const char* name;
};
constexpr NamedColor kColors[] = {{MonsterColor::blue, "blue"},     {MonsterColor::red, "red"},
                                  {MonsterColor::purple, "purple"}, {MonsterColor::orange, "orange"},
                                  {MonsterColor::green, "green"},   {MonsterColor::all, "all"}};

// The root carries only the pick-up probe. Feet and body are children because each needs its own
// layer and radius: 0.95 to be picked up, 0.5 to meet another monster, 0.3 to touch elements.
void BuildMonster(SceneObject& object, NamedColor kind) {
  object.layer = Layer::kDrawableCharacter;
  object.Add<CircleCollider>(kPickUpRadius, Contact::Probe);
  auto& monster = object.Add<Monster>();
  monster.monsterColor = kind.color;
  monster.animHelper =
      AddCharacter(object.AddChild("Monster", {0, -0.6f}), fmt::format("Skeletons/Monster_{}", kind.name));
  // Built before the line, feet and body because one smoke effect is shared: the feet's area and
  // the body's area both get this same system.
  ParticleSystem& smoke = AddEffect(object, Smoke(1.8f));
  AddLineAndFeet(object, monster, kFeetRadius, smoke);

  SceneObject& body = object.AddChild("Body");
  body.layer = Layer::kMonsterBody;
  // The mask limits this trigger to other monster bodies, so it doesn't respond to feet, holes or
  // gates.
  body.Add<CircleCollider>(kBodyRadius, Contact::Trigger).touches = MaskOf(Layer::kMonsterBody);
  body.Add<MonsterInteractionArea>().smokeFx = smoke;
}

void BuildDoor(SceneObject& object, NamedColor kind) {
  object.layer = Layer::kToilet;
  object.Add<BoxCollider>(Vec2(1.8f), Contact::Probe);
  AddPicture(object, fmt::format("Board/Parking/door_{}", kind.name), Order::kHouse, {0, 0.1f});
  auto& door = object.Add<Gameplay::NewModeElement::Target::Door>();
  door.targetColor = kind.color;
  door.arrowObj = AddPicture(object, "Board/Parking/door_arrow", Order::kFlying, {0, 1.3f});
  // Hidden at the start. Bob still has to come after the arrow is placed, since it takes the
  // current position as its low point: here the arrow swings between 1.3 and 1.6.
  door.arrowObj->SetActive(false);
  Bob(*door.arrowObj, 0.3f, 0.6f);
}

void BuildWall(SceneObject& object) {
  AddWall(object, Vec2(1));
  object.Add<SpriteRenderer>("Board/Parking/wall", Order::kBlock);
}

void BuildHole(SceneObject& object) {
  object.Add<CircleCollider>(kHoleRadius, Contact::Trigger);
  object.Add<GamePlay::Elements::GameElement::HoleElement>(kHazard);
  AddPicture(object, "Board/Parking/hole", Order::kGround);
}

void BuildButton(SceneObject& object, int gateID) {
  object.Add<CircleCollider>(kButtonRadius, Contact::Trigger);
  AddButton(object, "Board/Parking/", gateID);
}

// The number picks the picture as well as the gateID, so a gate and the button registered with the
// same number belong together.
void BuildGate(SceneObject& object, int gateID) {
  object.Add<BoxCollider>(Vec2(1), Contact::Trigger);
  object.Add<Gameplay::NewModeElement::Elements::PGateElement>(kHazard).gateID = gateID;
  object.Add<SpriteRenderer>(fmt::format("Board/Parking/gate_{}", gateID), Order::kGround);
}

}  // namespace

void BuildYard(SceneObject& yard) {
  yard.Add<SpriteRenderer>("Board/Parking/yard", Order::kFloor);
  for (const Vec2 side : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)}) {
    // Top and bottom walls run along x, the other two along y. The extra 2 covers the rim's own
    // thickness at both ends, so the corners are closed.
    const Vec2 size = side.x == 0 ? Vec2(kYardSize.x + 2, 1) : Vec2(1, kYardSize.y + 2);
    // Half of the yard plus 1 puts the inner face of a wall exactly on the yard's edge. For the
    // top side the centre is at 21 / 2 = 10.5, and a wall 1 thick then covers 10 to 11.
    AddWall(yard.AddChild("Rim", side * (kYardSize + 1.f) / 2.f), size);
  }
}

void RegisterParkingTemplates(SceneTree& tree) {
  // Prefixes the folder that the parking level system uses for its items, so the ids below stay
  // short.
  const auto add = [&](const std::string& id, Template build) {
    tree.Register(LevelSystem::ParkingMode::ParkingLevelSystem::kItemFolder + id, std::move(build));
  };
  using std::placeholders::_1;
  add("p_wall", BuildWall);
  add("p_hole", BuildHole);
  for (const NamedColor& kind : kColors) {
    add(fmt::format("p_door_{}", kind.name), std::bind(BuildDoor, _1, kind));
    // `all` is a door colour only: p_door_all exists, p_monster_all doesn't. The bind copies
    // `kind`, so the stored template doesn't depend on the loop variable.
    if (kind.color != MonsterColor::all) add(fmt::format("p_monster_{}", kind.name), std::bind(BuildMonster, _1, kind));
  }
  for (int id = 1; id <= kGateKinds; ++id) {
    add(fmt::format("p_gate_{}", id), std::bind(BuildGate, _1, id));
    add(fmt::format("p_button_{}", id), std::bind(BuildButton, _1, id));
  }
}

}  // namespace scenes
