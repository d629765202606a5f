/*
 * Names the signal bus's topics as C strings, so that senders and listeners can share one
 * spelling. The texts all differ, and a new one must differ too, or two signals would become one
 * topic. Most texts repeat the constant's name, but not all, so code should use the constant
 * rather than write the text by hand: the compiler notices a misspelt constant but not a misspelt
 * string.
 */
#pragma once

namespace Config {

/// The topics of the signal bus.
struct ConstSignalName {
  static constexpr const char* ReGenerateLevelSignal = "ReGenerateLevelSignal";
  static constexpr const char* GameDoneSignal = "GameDoneSignal";
  static constexpr const char* CameraAssignSignal = "CameraAssignSignal";
  static constexpr const char* CoinAmountUpdateSignal = "CoinAmountUpdateSignal";
  static constexpr const char* SetLastTimeShowInterSignal = "SetLastTimeShowInterSignal";
  static constexpr const char* SelectItemInShopSignal = "SelectItemInShopSignal";
  static constexpr const char* CanCloseResultPopupSignal = "CanCloseResultPopupSignal";
  static constexpr const char* ZoomCamToPositionSignal = "ZoomCamToPositionSignal";
  static constexpr const char* ScrollLevelScreenSignal = "ScrollLevelScreenSignal";
  static constexpr const char* CollectLimitedSkinSignal = "CollectLimitedSkinSignal";
  static constexpr const char* OpenOfferItemPopupFromHomeSignal = "OpenOfferItemPopupFromHomeSignal";
  static constexpr const char* NotShowNotificationOnShopSignal = "NotShowNotificationOnShopSignal";
  static constexpr const char* CameraResizeSignal = "CameraResizeSignal";
  static constexpr const char* SetGateMoveSignal = "SetGateMoveSignal";
  static constexpr const char* InterruptTutorialSignal = "InterruptTutorialSignal";
  // The text carries another number than the constant, so a search for one does not find the
  // other.
  static constexpr const char* CloseTutorial2Signal = "CloseTutorial1Signal";
  static constexpr const char* PlayerHitRockSignal = "PlayerHitRockSignal";
  static constexpr const char* ShowArrowTutorialLevel10Signal = "ShowArrowTutorialLevel10Signal";
  static constexpr const char* CountSpawnedPlayerSignal = "CountSpawnedPlayerSignal";
  static constexpr const char* MonsterTargetDoorSignal = "MonsterTargetDoorSignal";
  static constexpr const char* AllMonsterTargetedDoorSignal = "AllMonsterTargetedDoorSignal";
  // The text shares little with the constant's name; a log or a literal that shows it means this
  // topic.
  static constexpr const char* MonsterGetItemToDoorResultSignal = "ParentGetItemToBabyResultSignal";
  static constexpr const char* TouchCharSignal = "TouchCharSignal";
  static constexpr const char* UnTouchCharSignal = "UnTouchCharSignal";
  static constexpr const char* HideUISignal = "HideUISignal";
  static constexpr const char* ShowUISignal = "ShowUISignal";
};

}  // namespace Config
