#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/Picture.h"
#include "engine/tween/Ease.h"

namespace engine {

/// A skeleton file with its names turned into indices, where -1 means none. docs/skeletons.md describes the file.
struct SkeletonData {
  struct Bone {
    int parent = -1;
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
  };
  struct Slot {
    int bone = 0;
    int piece = -1;
    float alpha = 1;
  };
  struct Piece {
    Picture picture;
    Affine placement;
  };
  struct Skin {
    std::string name;
    std::vector<Piece> pieces;
  };
  /// A single value is in `x`.
  struct Key {
    float time = 0;
    Vec2 value{0};
    Ease ease = Ease::InOutSine;
  };
  using Track = std::vector<Key>;
  struct BoneTracks {
    Track move, rotate, scale;
  };
  struct SlotTracks {
    Track piece, alpha;
  };
  struct Animation {
    std::string name;
    float duration = 0;
    int next = -1;
    std::vector<BoneTracks> bones;
    std::vector<SlotTracks> slots;
  };

  /// Read once a run. One that is missing or malformed is logged and gives null.
  static std::shared_ptr<const SkeletonData> Load(std::string_view path);

  float pixelsPerUnit = 1;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  /// Never empty.
  std::vector<Skin> skins;
  std::vector<Animation> animations;
};

}  // namespace engine
