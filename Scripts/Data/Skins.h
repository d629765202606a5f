#pragma once

#include <vector>

#include "Scripts/UI/Screen/Shop/ItemContainer/LimitedRewardType.h"

/// The player's skins of either kind, as the user record holds them. `AtlasManager::SkinPicture` has their pictures.
namespace Data::Skins {

/// "Toilet" or "LineColor".
const char* KindName(LimitedRewardType kind);
/// `id`, or 0 with a log line when the kind's list has no such skin.
int Checked(LimitedRewardType kind, int id);

std::vector<int>& Owned(LimitedRewardType kind);
bool IsOwned(LimitedRewardType kind, int id);
/// The skins for which the first of the two adverts has been watched.
std::vector<int>& WatchedOnce(LimitedRewardType kind);

/// The skin in use, checked.
int Current(LimitedRewardType kind);
void SetCurrent(LimitedRewardType kind, int id);
/// Appends the skin to the owned ones and puts it in use.
void Grant(LimitedRewardType kind, int id);

}  // namespace Data::Skins
