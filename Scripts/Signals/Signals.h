#pragma once

#include "Scripts/UI/Screen/Shop/ItemContainer/LimitedRewardType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Gameplay::NewModeElement::Player {
enum class MonsterColor;
}
namespace GamePlay::Elements::GameElement {
class HoleElement;
}

/// The records that travel on the signal bus. Unless it says otherwise, each goes with the topic of its own name.
namespace Signals {

struct CameraResizeSignal {
  int LevelCellPerRow = 0;
  int LevelCellPerCol = 0;
};

struct CanCloseResultPopupSignal {
  bool canClose = false;
};

/// With `GameDoneSignal`, from a monster that reached a wrong door.
struct LoseByWhatSignal {
  bool isLoseByParenGetWrongChild = false;
};

struct MonsterGetItemToDoorResultSignal {
  bool IsSucceed = false;
};

struct ScrollLevelScreenSignal {
  int itemId = 0;
  bool isBabySkinTab = false;
};

struct SelectItemInShopSignal {
  int itemId = 0;
  ::LimitedRewardType LimitedRewardType{};
};

/// With `TouchCharSignal`, in the new mode only.
struct SendMonsterColorSignal {
  Gameplay::NewModeElement::Player::MonsterColor MonsterColor{};
};

struct SetGateMoveSignal {
  /// The gate's id.
  int Value = 0;
};

struct ZoomCamToPositionSignal {
  bool toDefault = false;
  engine::Vec2 toPosition{0};
  float orthoSize = 0;
  /// Counts only together with `toDefault`.
  bool immediatelySnap = false;
};

/// Has no topic yet.
struct GetDogSignal {
  engine::Ref<GamePlay::Elements::GameElement::HoleElement> Dog;
};

}  // namespace Signals
