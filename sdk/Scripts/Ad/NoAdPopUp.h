#pragma once

#include "engine/scene/Component.h"

namespace ZIRK {

/// The notice that no advert is ready. Once switched on it rises, fades, and switches itself off.
class NoAdPopUp : public engine::Component {
 protected:
  void OnShow() override;
  void OnFrame() override;

 private:
  float _speed = 10;
};

}  // namespace ZIRK
