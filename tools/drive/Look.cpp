#include "tools/drive/Look.h"

#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Data/UserLocalData.h"
#include "platform/AdvertOnScreen.h"

namespace drive {

using engine::Json;

void DescribeGame(Json& answer) {
  answer["screen"] = nullptr;
  answer["shown"] = Json::array();

  const auto advert = platform::AdvertOnScreen::Format();
  answer["advert"] = advert ? Json(*advert) : Json();

  constexpr const char* kStateNames[] = {"OnPlay", "Lose", "Win"};
  answer["state"] = kStateNames[static_cast<int>(Data::CacheGameStateData::Instance().CurrentGameState)];
  answer["user"] = engine::ParseJson(Data::UserLocalData::Instance().ToJson());

  answer["board"] = Json::array();
}

}  // namespace drive
