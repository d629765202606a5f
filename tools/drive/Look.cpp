#include "tools/drive/Look.h"

namespace drive {

using engine::Json;

void DescribeGame(Json& answer) {
  answer["screen"] = nullptr;
  answer["shown"] = Json::array();

  answer["advert"] = nullptr;

  answer["state"] = nullptr;
  answer["user"] = nullptr;

  answer["board"] = Json::array();
}

}  // namespace drive
