#pragma once

#include "engine/ui/Image.h"

namespace UI::Screen::Shop {

/// The look of one of the shop's tab buttons.
class ItemTypeSwitchTabBtn : public engine::Component {
 public:
  engine::Picture enableSprite;
  engine::Picture disableSprite;
  engine::Ref<engine::Image> btnImg;

  void TabIsOpenBtn() { btnImg->sprite = enableSprite; }
  void TabIsCloseBtn() { btnImg->sprite = disableSprite; }
};

}  // namespace UI::Screen::Shop
