/*
 * Remembers the last animation shown, so that repeated ShowAnim calls do not restart it until
 * ResetState forgets it.
 */
#include "Scripts/Utils/AnimHelper.h"

namespace Utils {

void AnimHelper::ShowAnim(std::string_view animID, bool isLoop) {
  if (animID == lastID_ || !skeletonAnimation->HasAnimation(animID)) return;
  skeletonAnimation->Play(animID, isLoop);
  lastID_ = animID;
}

void AnimHelper::ResetState() {
  skeletonAnimation->ClearAnimation();
  lastID_.clear();
}

}  // namespace Utils
