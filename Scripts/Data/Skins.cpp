/*
 * Offers one interface to both skin kinds over the user record: a kind selects the baby or the
 * house field through member pointers. The list references lead into the current UserLocalData, so
 * they must not be kept across a load, which replaces it.
 */
#include "Scripts/Data/Skins.h"

#include <algorithm>

#include "Scripts/Config/ShopItemParamList.h"
#include "Scripts/Data/UserLocalData.h"

namespace Data::Skins {
namespace {

// Any kind but LineColor selects the baby field.
template <class T>
T& FieldOf(LimitedRewardType kind, T UserLocalData::*baby, T UserLocalData::*house) {
  return UserLocalData::Instance().*(kind == LimitedRewardType::LineColor ? house : baby);
}

int& CurrentField(LimitedRewardType kind) {
  return FieldOf(kind, &UserLocalData::CurrentUsingToiletSkinId, &UserLocalData::CurrentUsingLineColorId);
}

}  // namespace

const char* KindName(LimitedRewardType kind) { return kind == LimitedRewardType::LineColor ? "LineColor" : "Toilet"; }

int Checked(LimitedRewardType kind, int id) {
  // Guards against a stored id that the packaged list does not reach. An empty list also gives 0,
  // so the result is no proof that the item exists.
  if (id >= 0 && id < std::ssize(Config::ShopItemParamList::Asset().Items(kind))) return id;
  engine::Log::Warning("There is no {} skin {}; using skin 0", KindName(kind), id);
  return 0;
}

std::vector<int>& Owned(LimitedRewardType kind) {
  return FieldOf(kind, &UserLocalData::OwnedToiletSkinIdList, &UserLocalData::OwnedLineColorIdList);
}

bool IsOwned(LimitedRewardType kind, int id) { return std::ranges::count(Owned(kind), id) > 0; }

std::vector<int>& WatchedOnce(LimitedRewardType kind) {
  return FieldOf(kind, &UserLocalData::ToiletSkinItemIdHaveWatchedAdsList,
                 &UserLocalData::LineSkinItemIdHaveWatchedAdsList);
}

// The check does not correct the record: the stored id stays, and counts again once the list is
// long enough.
int Current(LimitedRewardType kind) { return Checked(kind, CurrentField(kind)); }

void SetCurrent(LimitedRewardType kind, int id) { CurrentField(kind) = id; }

void Grant(LimitedRewardType kind, int id) {
  // A skin already owned is appended again; IsOwned asks only for a count above zero, so its
  // answer is unaffected.
  Owned(kind).push_back(id);
  SetCurrent(kind, id);
}

}  // namespace Data::Skins
