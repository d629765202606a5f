#pragma once

#include <string>
#include <string_view>

#include "Scripts/Gameplay/Character/Player/Player.h"
#include "Scripts/Gameplay/Elements/BoardElement.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "scenes/board/Layers.h"

/// The pieces that the board's templates are put together from.
namespace scenes {

inline constexpr Gameplay::Elements::ElementFlags kBlocksLines{.canDrawOver = false, .isObstacle = false};
inline constexpr Gameplay::Elements::ElementFlags kHarmless{.canDrawOver = true, .isObstacle = false};
inline constexpr Gameplay::Elements::ElementFlags kHazard{.canDrawOver = true, .isObstacle = true};

/// Buttons and gates come in this many colours, numbered from 1.
inline constexpr int kGateKinds = 3;

/// A child that shows the picture.
engine::SceneObject& AddPicture(engine::SceneObject& parent, const std::string& path, int order,
                                engine::Vec2 position = engine::Vec2(0));
/// Makes `figure` the animated character of that skeleton, standing on the object's origin.
Utils::AnimHelper& AddCharacter(engine::SceneObject& figure, std::string_view skeleton, int order = Order::kFigure);
/// A child that plays the effect over everything else.
engine::ParticleSystem& AddEffect(engine::SceneObject& parent, engine::ParticleStyle style,
                                  engine::Vec2 position = engine::Vec2(0));
/// Makes `object` something that no line, box or projectile gets through.
void AddWall(engine::SceneObject& object, engine::Vec2 size);
/// Gives a character its line, and the area of that radius with which it touches elements.
void AddLineAndFeet(engine::SceneObject& object, Gameplay::Character::Player::Player& character, float radius,
                    engine::ParticleSystem& smoke);
/// A button, without its collider, from the pictures in `folder`.
void AddButton(engine::SceneObject& object, const std::string& folder, int gateID);
/// Moves `object` up by `height` and back, once in `seconds`, for as long as it is shown.
void Bob(engine::SceneObject& object, float height, float seconds);

}  // namespace scenes
