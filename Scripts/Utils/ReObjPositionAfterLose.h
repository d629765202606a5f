#pragma once

#include "engine/core/Math.h"

namespace Utils {

/// Where characters stand and which way they face.
struct ReObjPositionAfterLose {
  /// Beside the point between the two, on the main character's side.
  static engine::Vec2 CaculateObjPosition(engine::Vec2 otherHumanPos, engine::Vec2 mainHumanPos,
                                          float StandOnLoseOffset) {
    const float side = otherHumanPos.x < mainHumanPos.x ? StandOnLoseOffset : -StandOnLoseOffset;
    return (otherHumanPos + mainHumanPos) / 2.f + engine::Vec2(side, 0);
  }

  /// The rotation that makes a character, drawn facing right, face the other point.
  static engine::Vec3 CaculateObjRotation(engine::Vec2 currentObj, engine::Vec2 otherObj) {
    return {0, currentObj.x < otherObj.x ? 0 : 180, 0};
  }
};

}  // namespace Utils
