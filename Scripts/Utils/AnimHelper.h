#pragma once

#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonView.h"

namespace Utils {

/// Chooses a character's animation and skin.
class AnimHelper : public engine::Component {
 public:
  explicit AnimHelper(engine::Ref<engine::SkeletonView> skeleton = {}) : skeletonAnimation(std::move(skeleton)) {}

  engine::Ref<engine::SkeletonView> skeletonAnimation;

  /// Does nothing for an animation that the skeleton lacks or that was shown last, even if it has ended.
  void ShowAnim(std::string_view animID, bool isLoop);
  /// A skin's name is its item id in decimal. It shows in the same frame.
  void SetCharSkin(std::string_view skinName) { skeletonAnimation->SetSkin(skinName); }
  /// Once, from its start, whatever was shown last.
  void PlayAnimation(std::string_view animID) { skeletonAnimation->Play(animID, false); }
  void ResetState();
  void ChangeSkin(std::string_view skinName) { SetCharSkin(skinName); }

 private:
  std::string lastID_;
};

}  // namespace Utils
