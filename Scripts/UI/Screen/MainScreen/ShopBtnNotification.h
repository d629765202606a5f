#pragma once

#include "engine/scene/SceneObject.h"

namespace UI::Screen::MainScreen {

/// Shows a dot on the shop button while the coins would buy a random skin.
class ShopBtnNotification : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> shopNotification;

  /// No skin is left to buy. Counts from the next showing.
  void NotShowNotificationOnShop() { canNotGacha_ = true; }

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDestroy() override;

 private:
  bool canNotGacha_ = false;
};

}  // namespace UI::Screen::MainScreen
