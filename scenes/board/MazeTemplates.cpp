/*
 * Builds the pieces of a maze level and registers each under its resource path. A builder adds
 * colliders and pictures to the object it is given and, where the piece acts, a gameplay component
 * with references to the parts it works with. Layers and contact kinds decide what meets what, so
 * they and the sizes below must be changed together. Pieces that come in several directions or
 * numbers share one builder, with the variant bound at registration.
 */
#include "scenes/board/MazeTemplates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "Scripts/Data/Skins.h"
#include "Scripts/Gameplay/Character/Toilet/Toilet.h"
#include "Scripts/Gameplay/Elements/GameElement/BoxElement.h"
#include "Scripts/Gameplay/Elements/GameElement/CoinElement.h"
#include "Scripts/Gameplay/Elements/GameElement/GateElement.h"
#include "Scripts/Gameplay/Elements/GameElement/GunElement.h"
#include "Scripts/Gameplay/Elements/GameElement/HoleElement.h"
#include "Scripts/Gameplay/Elements/GameElement/Projectile.h"
#include "Scripts/Gameplay/Elements/GameElement/TeleportElement.h"
#include "Scripts/Gameplay/Elements/GameElement/ThornElement.h"
#include "Scripts/LevelSystem/Maze/MazeCell.h"
#include "Scripts/LevelSystem/MazeMode/MazeLevelSystem.h"
#include "Scripts/Managers/AtlasManager.h"
#include "scenes/board/Effects.h"
#include "scenes/board/Pieces.h"

namespace scenes {

using namespace engine;
using namespace GamePlay::Elements::GameElement;
using Gameplay::Character::Player::Player;
using Gameplay::Character::Toilet::Toilet;
using Gameplay::Character::Toilet::ToiletMonsterSound;
using Gameplay::Elements::GameElement::CoinElement;
using LevelSystem::MazeMode::MazeLevelSystem;

namespace {

// These sizes hang together. Between hedges a line strays at most 0.42 from a cell's middle. The walker touches what is
// in a cell from 0.49 away: it can't slip past, even round a corner, and touches nothing beyond a hedge.
constexpr float kHedgeThickness = 0.16f;
constexpr float kFeetRadius = 0.16f;
// Half of this and the feet's radius make the 0.49 above: 0.33 + 0.16. The 0.42 is half a cell
// less half a hedge, 0.5 - 0.08. A line that far out is still 0.58 from the next cell's middle,
// which is more than 0.49, so nothing is touched through the hedge.
constexpr Vec2 kCellTrigger{0.66f};
/// As if hedged all round, so that every corridor is equally wide.
constexpr Vec2 kBlockSize{1 + kHedgeThickness};
/// Slides between two hedges without touching them.
constexpr Vec2 kBoxSize{0.76f};
constexpr float kShotRadius = 0.26f;
/// A shot begins clear of its gun.
constexpr float kMuzzleDistance = 0.5f + kShotRadius + 0.04f;

// The numbers run from 1 to this, and each needs its own picture "Board/teleport_N".
constexpr int kTeleportKinds = 4;
// Shared by the walker, the baby and the sum for the doorstep; with different scales the reunion's
// parent would not match the walker in size.
constexpr float kFamilyScale = 1.05f;
/// Where the walker's figure and the baby stand, from their objects.
constexpr Vec2 kParentOnTheLine{0, -0.1f};
constexpr Vec2 kBabyInTheDoorway{0.12f, -0.44f};
/// Where the baby's skeleton brings in the parent as the reunion begins, in the skeleton's pixels, and their size.
constexpr Vec2 kReunionParent{-90, 0};
constexpr float kSkeletonPixelsPerUnit = 256;
/// Where fireworks go off: clear of the faces that they celebrate.
constexpr Vec2 kAboveTheParent{0, 1.3f};
constexpr Vec2 kAboveTheRoof{0, 1.05f};
/// Down and to the right, by less than a cell.
constexpr Vec2 kCellShadow{0.08f, -0.22f};

/// Gives every other cell the darker tile.
class Checkering : public Component {
 protected:
  void OnCreate() override {
    // Cells lie on whole numbers or on halves, as the board's size has it.
    const Vec2 square = glm::floor(Position() + 0.25f);
    // The added quarter turns halves and wholes alike into consecutive whole numbers, and absorbs
    // small rounding errors. The remainder keeps its sign, so the test is against 0 and not 1: a
    // cell at (-0.5, 0.5) becomes (-1, 0), whose sum gives -1, and gets the darker tile.
    if (std::fmod(square.x + square.y, 2.f) != 0) Object().Get<SpriteRenderer>()->sprite = "Board/floor_b";
  }
};

/// Hides a cell's shadow where the cell's own tile and those of its neighbours to the right and below cover it whole,
/// as they do inside the board: it would only be drawn over. The shadow lies less than a cell away, towards them.
class ShadowUnderNeighbours : public Component {
 public:
  explicit ShadowUnderNeighbours(SceneObject& shadow) : shadow_(shadow) {}

 protected:
  // Looks for the neighbours here and not while the cell is being built, when they may not be
  // there yet. The choice is made once: a neighbour removed later doesn't bring the shadow back.
  void OnStart() override {
    constexpr float kSamePlace = 0.01f;
    // Right, below, and diagonally between them: the only places a shadow moved right and down by
    // less than a cell can spill into.
    constexpr std::array<Vec2, 3> kCovering{Vec2(1, 0), Vec2(0, -1), Vec2(1, -1)};
    std::array<bool, kCovering.size()> covered{};
    for (const auto& sibling : Object().Parent()->Children()) {
      // A sibling about to be destroyed will soon cover nothing, and one without this component is
      // not a cell.
      if (sibling->IsDoomed() || !sibling->Get<ShadowUnderNeighbours>()) continue;
      for (std::size_t i = 0; i < kCovering.size(); ++i) {
        // Results add up over the siblings, since one sibling can fill only one of the places. For
        // a cell at (0.5, 0.5), a sibling at (1.5, 0.5) fills the first.
        covered[i] |= glm::length(sibling->Position() - Position() - kCovering[i]) < kSamePlace;
      }
    }
    // A cell on the right or bottom edge of the board lacks at least one of the three, so its
    // shadow stays and forms the board's own.
    if (std::ranges::all_of(covered, std::identity())) shadow_.SetActive(false);
  }

 private:
  // A child of the same cell, so the two go together.
  SceneObject& shadow_;
};

// The position is the middle of one of the cell's edges. With x at 0 it is the top or bottom edge
// and the hedge lies flat; otherwise it is turned upright. Its length of 1.16 reaches 0.08 past
// each end, which closes the corner where two hedges meet.
SceneObject& AddHedge(SceneObject& cell, Vec2 position) {
  SceneObject& hedge = cell.AddChild("Hedge", position).SetAngle(position.x == 0 ? 0 : 90);
  AddWall(hedge, {kBlockSize.x, kHedgeThickness});
  hedge.Add<SpriteRenderer>("Board/hedge_outline", Order::kHedgeOutline);
  hedge.Add<SpriteRenderer>("Board/hedge_fill", Order::kHedge);
  return hedge;
}

void BuildCell(SceneObject& cell) {
  SceneObject& shadow = AddPicture(cell, "Board/floor_a", Order::kBoardShadow, kCellShadow);
  shadow.tint = Color::Hex(0x1d4a20, 0.25f);
  cell.Add<SpriteRenderer>("Board/floor_a", Order::kFloor);
  cell.Add<ShadowUnderNeighbours>(shadow);
  cell.Add<Checkering>();
  // The order is top, right, bottom, left, clockwise from the top; whatever picks an edge by its
  // index depends on it.
  cell.Add<LevelSystem::Maze::MazeCell>().edges = {AddHedge(cell, {0, 0.5f}), AddHedge(cell, {0.5f, 0}),
                                                   AddHedge(cell, {0, -0.5f}), AddHedge(cell, {-0.5f, 0})};
}

void BuildPlayer(SceneObject& object) {
  object.tag = BoxElement::kPlayerTag;
  object.layer = Layer::kDrawableCharacter;
  // This area is for the finger and reaches from 0.3 below the object to 0.9 above it, so the
  // figure's body can be grabbed as well as its cell. The much smaller feet are added separately
  // below.
  object.Add<BoxCollider>(Vec2(1, 1.2f), Contact::Probe).offset = {0, 0.3f};
  auto& player = object.Add<Player>();
  player.animHelper =
      AddCharacter(object.AddChild("Parent", kParentOnTheLine).SetScale(kFamilyScale), "Skeletons/Parent");
  player.fireWorkFx = AddEffect(object, Fireworks(1.4f), kAboveTheParent);
  AddLineAndFeet(object, player, kFeetRadius, AddEffect(object, Smoke(), {0, 0.25f}));
}

void BuildHome(SceneObject& object) {
  // The walk ends on the doorstep, the home's own place, where the reunion's parent stands in the walker's very shoes.
  const Vec2 doorstep = kBabyInTheDoorway + kReunionParent * (kFamilyScale / kSkeletonPixelsPerUnit) - kParentOnTheLine;
  // Comes to about (-0.25, -0.34). The skeleton's -90 pixels are -90 * 1.05 / 256 = -0.37 units
  // from the baby, and the walker's own figure stands 0.1 below its object, which is taken off
  // again.
  SceneObject& step = object.AddChild("Doorstep", doorstep);
  step.layer = Layer::kToilet;
  // Moves the area back to the middle of the home's cell, so that the whole cell counts although
  // the step is off centre.
  step.Add<BoxCollider>(Vec2(1), Contact::Probe).offset = -doorstep;
  const int house = Data::Skins::Current(LimitedRewardType::LineColor);
  object.AddChild("House", {0, 0.12f})
      .SetScale(1.12f)
      .Add<SpriteRenderer>(Managers::AtlasManager::Instance().SkinPicture(LimitedRewardType::LineColor, house),
                           Order::kHouse);
  // Sits on the step and not on the outer object, so that its own position is where the walk ends.
  auto& home = step.Add<Toilet>();
  SceneObject& baby = object.AddChild("Baby", kBabyInTheDoorway).SetScale(kFamilyScale);
  home.animHelper = AddCharacter(baby, "Skeletons/Baby", Order::kResident);
  home.flushToiletSound = object.Add<AudioSource>("Audio/Sound/home");
  home.fireWorkFx = AddEffect(object, Fireworks(), kAboveTheRoof);
  home.toiletMonsterSound = object.Add<ToiletMonsterSound>();
}

void BuildWall(SceneObject& object) {
  // A block is 1.16 wide, so it reaches as far into the next cell as a hedge on the shared edge
  // would.
  AddWall(object, kBlockSize);
  AddPicture(object, "Board/wall", Order::kBlock).SetScale(1.1f);
}

void BuildGate(SceneObject& object, int gateID) {
  auto& element = object.Add<GateElement>(kBlocksLines);
  element.gateID = gateID;
  AddPicture(object, fmt::format("Board/gate_open_{}", gateID), Order::kGround).SetScale(0.85f);
  element.gate = AddPicture(object, fmt::format("Board/gate_{}", gateID), Order::kBlock);
  // The wall and the closed picture are on one child, so they come and go together, and the open
  // picture on the ground is there beneath them.
  AddWall(*element.gate, Vec2(1));
}

void BuildButton(SceneObject& object, int gateID) {
  object.Add<BoxCollider>(kCellTrigger, Contact::Trigger);
  AddButton(object.SetScale(0.92f), "Board/", gateID);
}

void BuildHole(SceneObject& object) {
  object.Add<BoxCollider>(kCellTrigger, Contact::Trigger);
  auto& element = object.Add<HoleElement>(kHazard);
  element.animHelper = AddCharacter(object.AddChild("Dog", {0, -0.16f}), "Skeletons/Dog", Order::kResident);
  element.dogBarkSound = object.Add<AudioSource>("Audio/Sound/dog_bark");
  object.Add<SpriteRenderer>("Board/hole", Order::kGround);
}

void BuildThorn(SceneObject& object) {
  auto& element = object.Add<ThornElement>(kHazard);
  element.col = object.Add<BoxCollider>(kCellTrigger, Contact::Trigger);
  element.animHelper = AddCharacter(object.AddChild("Thorns").SetScale(0.9f), "Skeletons/Thorns", Order::kGround);
}

void BuildProjectile(SceneObject& object) {
  // Other layers are left out, so a shot passes over elements in the default layer and over the
  // finger's area around the walker; it meets solid things and feet.
  object.Add<CircleCollider>(kShotRadius, Contact::Trigger).touches = MaskOf(Layer::kSolid) | MaskOf(Layer::kFeet);
  object.Add<Projectile>(kHazard).projectileRb = object.Add<Rigidbody>();
  AddPicture(object, "Board/projectile", Order::kFlying, {0, -0.1f}).SetScale(1.7f);
}

void BuildGun(SceneObject& object, ShootDirection direction) {
  const Vec2 forward = ToVector(direction);
  AddWall(object, Vec2(1));
  // The picture points up at 0 degrees and angles grow anticlockwise: left, (-1, 0), gives 90 and
  // right, (1, 0), gives -90.
  AddPicture(object, "Board/gun", Order::kBlock).SetAngle(std::atan2(-forward.x, forward.y) / kRadiansPerDegree);
  auto& gun = object.Add<GunElement>();
  gun.shootDirection = direction;
  // That is 0.8 from the middle, so a shot of radius 0.26 starts 0.04 outside the gun's own wall.
  gun.spawnPoint = object.AddChild("SpawnPoint", forward * kMuzzleDistance);
  gun.bulletObj = object.AddChild("Projectile", BuildProjectile, forward * kMuzzleDistance);
}

void BuildTeleport(SceneObject& object, int gateID) {
  object.Add<BoxCollider>(kCellTrigger, Contact::Trigger);
  auto& element = object.Add<TeleportElement>(kHarmless);
  element.gateID = gateID;
  element.teleportSFX = object.Add<AudioSource>("Audio/Sound/teleport");
  object.SetScale(0.94f).Add<SpriteRenderer>(fmt::format("Board/teleport_{}", gateID), Order::kGround);
  SceneObject& swirl = AddPicture(object, "Board/teleport_swirl", Order::kGround);
  // A full turn at even speed ends as it began, so the repeat shows no jerk.
  swirl.Add<AnimationSequence>(AnimationSequence::Mode::Repeat).Turn(swirl, 0, -360, {2.4f, Ease::Linear});
}

void BuildBox(SceneObject& object) {
  object.layer = Layer::kSolid;
  // Hedges leave 1 - 0.16 = 0.84 between them, so a centred box has 0.04 to spare on either side.
  object.Add<BoxCollider>(kBoxSize);
  auto& element = object.Add<BoxElement>(kHarmless);
  element.boxRb = object.Add<Rigidbody>();
  element.hitRockSound = object.Add<AudioSource>("Audio/Sound/box");
  AddPicture(object, "Board/box", Order::kProp).SetScale(0.9f);
}

void BuildCoin(SceneObject& object) {
  auto& element = object.Add<CoinElement>(kHarmless);
  element.boxCollider2D = object.Add<BoxCollider>(kCellTrigger, Contact::Trigger);
  element.coinEatSound = object.Add<AudioSource>("Audio/Sound/coin");
  element.eatCoinFx = AddEffect(object, CoinSparkle());

  // The bobbing has an object of its own, because the coin inside it is moved by the animation
  // below, and two movements of one object would overwrite each other.
  SceneObject& hover = object.AddChild("Hover", {0, -0.03f});
  Bob(hover, 0.07f, 1.4f);
  SceneObject& coin = AddPicture(hover, "Board/coin", Order::kProp);
  element.coinSpriteRenderer = coin.Get<SpriteRenderer>();
  SceneObject& glint = AddPicture(coin, "Effects/sparkle", Order::kProp, {0.14f, 0.15f});
  // The third number is the starting time. The glint waits 1.5 s, grows until 1.75 and is gone at
  // 2.1, when the cycle begins again.
  glint.Add<AnimationSequence>(AnimationSequence::Mode::Repeat)
      .Scale(glint, 0, 0.9f, {0.25f, Ease::OutQuad, 1.5f})
      .Scale(glint, 0.9f, 0, {0.35f, Ease::InQuad, 1.75f});

  // The coin rises for 0.4 s while its width runs through zero to -1.3 and back, which looks like
  // a flip. The fade starts at 0.3 and ends the sequence at 0.55 s.
  element.coinAnimation = object.Add<AnimationSequence>()
                              .Move(coin, Vec2(0), {0, 0.7f}, {0.4f})
                              .Scale(coin, Vec2(1), {-1.3f, 1.3f}, {0.2f, Ease::InOutSine})
                              .Scale(coin, {-1.3f, 1.3f}, Vec2(1), {0.2f, Ease::InOutSine, 0.2f})
                              .Fade(coin, 1, 0, {0.25f, Ease::InQuad, 0.3f});
}

}  // namespace

void RegisterMazeTemplates(SceneTree& tree) {
  // Puts the element folder before the id; the cell has a full path of its own and is registered
  // without this.
  const auto add = [&](const std::string& id, Template build) {
    tree.Register(MazeLevelSystem::kElementFolder + id, std::move(build));
  };
  using std::placeholders::_1;
  tree.Register(MazeLevelSystem::kCellPath, BuildCell);
  add("player", BuildPlayer);
  add("home", BuildHome);
  add("wall", BuildWall);
  add("hole", BuildHole);
  add("thorn", BuildThorn);
  add("box", BuildBox);
  add("Coin", BuildCoin);
  // A template is called with the object alone, so the direction is fixed here and the object's
  // place is left open.
  add("gun_top", std::bind(BuildGun, _1, ShootDirection::Top));
  add("gun_down", std::bind(BuildGun, _1, ShootDirection::Down));
  add("gun_left", std::bind(BuildGun, _1, ShootDirection::Left));
  add("gun_right", std::bind(BuildGun, _1, ShootDirection::Right));
  // Counts from 1 up to and including the last kind, because the number is also part of the
  // picture's name. A gate and its button are registered in pairs with the same number.
  for (int id = 1; id <= kGateKinds; ++id) {
    add(fmt::format("gate_{}", id), std::bind(BuildGate, _1, id));
    add(fmt::format("button_{}", id), std::bind(BuildButton, _1, id));
  }
  for (int id = 1; id <= kTeleportKinds; ++id) add(fmt::format("teleport_{}", id), std::bind(BuildTeleport, _1, id));
}

}  // namespace scenes
