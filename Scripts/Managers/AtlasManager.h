#pragma once

#include <optional>

#include "Scripts/UI/Screen/Shop/ItemContainer/LimitedRewardType.h"
#include "Scripts/Utils/Pattern/Singleton.h"
#include "engine/draw/Picture.h"

namespace Managers {

/// The pictures of the baby and house skins.
class AtlasManager : public Utils::Pattern::Singleton<AtlasManager> {
 public:
  static constexpr const char* ToiletSkinAtlasName = "Toilet_Skin";
  static constexpr const char* LineColorAtlasName = "Line_Color";

  /// Before any skin is shown. An atlas that is missing stays empty.
  void PrepareAtlas();
  /// Skin 0's for an id outside the kind's list, and an empty picture without the atlas.
  engine::Picture SkinPicture(LimitedRewardType kind, int itemId) const;

  std::optional<engine::SpriteAtlas> ToiletSkinAtlas;
  std::optional<engine::SpriteAtlas> LineColorAtlas;
};

}  // namespace Managers
