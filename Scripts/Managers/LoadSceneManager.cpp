/*
 * Start-up step that prepares the atlas, then brings the skins' shop status up to date from the
 * item list, and only then opens the loading screen.
 */
#include "Scripts/Managers/LoadSceneManager.h"

#include "Scripts/Config/ConstUIScreenName.h"
#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Managers/AtlasManager.h"
#include "Scripts/Managers/UIManager.h"

namespace Managers {

void LoadSceneManager::OnStart() {
  AtlasManager::Instance().PrepareAtlas();
  Data::CacheGameStateData::Instance().UpdateSkinStatusInShop(shopItemParamList);
  UIManager::Instance().OpenScreen(Config::ConstUIScreenName::LoadingScreenName, true);
}

}  // namespace Managers
