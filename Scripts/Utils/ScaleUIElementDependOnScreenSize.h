#pragma once

#include "engine/scene/Component.h"

namespace Utils {

/// Makes its object smaller on a tablet's screen.
class ScaleUIElementDependOnScreenSize : public engine::Component {
 public:
  float minusVal = 0.2f;

 protected:
  void OnStart() override;
};

}  // namespace Utils
