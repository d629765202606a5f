#pragma once

#include <string>

#include "Scripts/UI/Popup/TwoOfferItem.h"
#include "Scripts/UI/UIBase.h"
#include "engine/ui/Image.h"

namespace UI::Popup {

/// Offers one of two skins for a rewarded advert, over a level, and has the level rebuilt with the skin that is taken.
class OfferNormalSkinPopup : public UIBase {
 public:
  engine::Ref<engine::Button> loseItBtn;
  engine::Ref<engine::Button> skin1Btn;
  engine::Ref<engine::Button> skin2Btn;
  engine::Ref<engine::Image> skin1Img;
  engine::Ref<engine::Image> skin2Img;

  /// Must be set before the popup is shown.
  TwoOfferItem OfferItems;

 protected:
  void OnStart() override;
  void OnShow() override;

 private:
  void ShowSkin(engine::Image& image, int itemId) const;
  void OnSkin1Btn() { AskForSkin(OfferItems.item1Id, "OnSkin1Btn"); }
  void OnSkin2Btn() { AskForSkin(OfferItems.item2Id, "OnSkin2Btn"); }
  void AskForSkin(int itemId, const std::string& placement);
  void SucceedWatchAdsToClaimSkin();
  engine::Routine RebuildLevelAndClose();
  void Close();

  int selectedItemId = 0;
  /// The popup lingers after a grant, and must not give its other skin meanwhile.
  bool isTaken = false;
};

}  // namespace UI::Popup
