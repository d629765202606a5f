#include "tools/drive/Look.h"

#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/UIManager.h"
#include "platform/AdvertOnScreen.h"

namespace drive {

using engine::Json;

void DescribeGame(Json& answer) {
  answer["screen"] = nullptr;
  answer["shown"] = Json::array();
  if (Managers::UIManager::HasInstance()) {
    const auto& screens = Managers::UIManager::Instance();
    if (screens.HasCurrentScreen()) answer["screen"] = screens.GetCurrentScreenName();
    for (const auto& screen : screens.uiList) {
      if (screen->IsShown()) answer["shown"].push_back(screen->name);
    }
  }

  const auto advert = platform::AdvertOnScreen::Format();
  answer["advert"] = advert ? Json(*advert) : Json();

  constexpr const char* kStateNames[] = {"OnPlay", "Lose", "Win"};
  answer["state"] = kStateNames[static_cast<int>(Data::CacheGameStateData::Instance().CurrentGameState)];
  answer["user"] = engine::ParseJson(Data::UserLocalData::Instance().ToJson());

  answer["board"] = Json::array();
}

}  // namespace drive
