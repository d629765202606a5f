#include "tools/drive/Look.h"

#include "platform/AdvertOnScreen.h"

namespace drive {

using engine::Json;

void DescribeGame(Json& answer) {
  answer["screen"] = nullptr;
  answer["shown"] = Json::array();

  const auto advert = platform::AdvertOnScreen::Format();
  answer["advert"] = advert ? Json(*advert) : Json();

  answer["state"] = nullptr;
  answer["user"] = nullptr;

  answer["board"] = Json::array();
}

}  // namespace drive
