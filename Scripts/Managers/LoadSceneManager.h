#pragma once

#include "Scripts/Config/ShopItemParamList.h"
#include "engine/scene/Component.h"

namespace Managers {

/// Prepares the skins and opens the loading screen, on the first frame of a run.
class LoadSceneManager : public engine::Component {
 public:
  Config::ShopItemParamList& shopItemParamList = Config::ShopItemParamList::Asset();

 protected:
  void OnStart() override;
};

}  // namespace Managers
