/*
 * Loads the two skin atlases and looks up single skins in them by number.
 */
#include "Scripts/Managers/AtlasManager.h"

#include "Scripts/Data/Skins.h"

namespace Managers {

void AtlasManager::PrepareAtlas() {
  const std::string folder = "Atlas/";
  ToiletSkinAtlas = engine::SpriteAtlas::Load(folder + ToiletSkinAtlasName);
  LineColorAtlas = engine::SpriteAtlas::Load(folder + LineColorAtlasName);
}

engine::Picture AtlasManager::SkinPicture(LimitedRewardType kind, int itemId) const {
  const auto& atlas = kind == LimitedRewardType::LineColor ? LineColorAtlas : ToiletSkinAtlas;
  // Sprites are named from 1 while ids count from 0, so id 4 is the sprite "5".
  return atlas ? atlas->GetSprite(std::to_string(Data::Skins::Checked(kind, itemId) + 1)) : engine::Picture();
}

}  // namespace Managers
