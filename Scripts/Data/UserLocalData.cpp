/*
 * Turns the user record into JSON text and back. Writing and reading walk the same list,
 * `ForEachField`, with a visitor that gets each member's name and a reference to it: `FieldWriter`
 * stores the member and `FieldReader` loads it, so the two directions can't drift apart. The
 * nested settings go through `ForEachSwitch` in the same way. Two helpers serve users of the
 * record, for its date-time texts and its numbers.
 */
#include "Scripts/Data/UserLocalData.h"

#include <algorithm>
#include <limits>

#include "Scripts/Utils/JsonReading.h"

namespace Data {
namespace {

using engine::Json;
using Utils::JsonReading::FindMember;
using Utils::JsonReading::ReadMember;

// The two lists below are the saved format, for writing and for reading.

template <class Settings, class Visit>
void ForEachSwitch(Settings& settings, Visit visit) {
  visit("IsSoundNotActive", settings.IsSoundNotActive);
  visit("IsMusicNotActive", settings.IsMusicNotActive);
  visit("IsVibrationInActivate", settings.IsVibrationInActivate);
}

// `Record` is deduced as const from `ToJson` and as mutable from `FromJson`, which lets one list
// serve both. The type of each member picks the visitor's overload, so a member of a new type may
// need one in both visitors.
template <class Record, class Visit>
void ForEachField(Record& user, Visit visit) {
  visit("CoinArchived", user.CoinArchived);
  visit("SettingData", user.SettingData);
  visit("OwnedToiletSkinIdList", user.OwnedToiletSkinIdList);
  visit("OwnedLineColorIdList", user.OwnedLineColorIdList);
  visit("CurrentUsingToiletSkinId", user.CurrentUsingToiletSkinId);
  visit("CurrentUsingLineColorId", user.CurrentUsingLineColorId);
  visit("ToiletSkinItemIdHaveWatchedAdsList", user.ToiletSkinItemIdHaveWatchedAdsList);
  visit("LineSkinItemIdHaveWatchedAdsList", user.LineSkinItemIdHaveWatchedAdsList);
  visit("CurrentLimitedSkinId", user.CurrentLimitedSkinId);
  visit("CurrentLimitedLimitedRewardType", user.CurrentLimitedLimitedRewardType);
  visit("HasCollectLimitedSkin", user.HasCollectLimitedSkin);
  visit("CurrentLevel", user.CurrentLevel);
  visit("MaxLevelUnlock", user.MaxLevelUnlock);
  visit("LevelLoopCountInNewMode", user.LevelLoopCountInNewMode);
  visit("MaxLevelUnlockInNewMode", user.MaxLevelUnlockInNewMode);
  visit("HighestLevelCanUnlockInNewMode", user.HighestLevelCanUnlockInNewMode);
  visit("LoopToLevelInNewMode", user.LoopToLevelInNewMode);
  visit("IsUnlockNewMode", user.IsUnlockNewMode);
  visit("StageCountClassicMode", user.StageCountClassicMode);
  visit("StageCountNewMode", user.StageCountNewMode);
  visit("TotalCoinEarned", user.TotalCoinEarned);
  visit("Day0UseInterCappingTime", user.Day0UseInterCappingTime);
  visit("FirstTimePlayGame", user.FirstTimePlayGame);
  visit("FirstTimeInTheDayOpenLimitedPopupDay", user.FirstTimeInTheDayOpenLimitedPopupDay);
  visit("ToiletGachaCostByCoin", user.ToiletGachaCostByCoin);
  visit("ToiletSuccessGachaTime", user.ToiletSuccessGachaTime);
  visit("LineGachaCostByCoin", user.LineGachaCostByCoin);
  visit("LineSuccessGachaTime", user.LineSuccessGachaTime);
}

struct FieldWriter {
  Json& object;

  template <class T>
  void operator()(const char* name, const T& field) const {
    object[name] = field;
  }
  // An empty text is still written, as null, so the member is present in the saved record either
  // way.
  void operator()(const char* name, const std::optional<std::string>& text) const {
    object[name] = text ? Json(*text) : Json();
  }
  void operator()(const char* name, const GameSettingData& settings) const {
    // `object[name]` is the nested object, and the inner writer fills it in place through its
    // reference.
    ForEachSwitch(settings, FieldWriter{object[name]});
  }
};

struct FieldReader {
  const Json& object;

  template <class T>
  void operator()(const char* name, T& field) const {
    ReadMember(object, name, field);
  }
  // The number starts as the present kind, so an absent member leaves the kind as it was. A number
  // that matches neither kind ends as Toilet, and the comparison at the end notices the difference
  // and logs it.
  void operator()(const char* name, LimitedRewardType& kind) const {
    int number = static_cast<int>(kind);
    ReadMember(object, name, number);
    const bool isHouse = number == static_cast<int>(LimitedRewardType::LineColor);
    kind = isHouse ? LimitedRewardType::LineColor : LimitedRewardType::Toilet;
    if (number != static_cast<int>(kind)) engine::Log::Warning("{} {} is no kind of skin; using Toilet", name, number);
  }
  void operator()(const char* name, GameSettingData& settings) const {
    // Without the member, the three switches keep their defaults.
    if (const Json* member = FindMember(object, name)) ForEachSwitch(settings, FieldReader{*member});
  }
};

}  // namespace

std::string UserLocalData::ToJson() const {
  Json json;
  ForEachField(*this, FieldWriter{json});
  return engine::DumpJson(json);
}

std::optional<UserLocalData> UserLocalData::FromJson(std::string_view text) {
  const Json json = engine::ParseJson(text);
  if (json.is_null()) return std::nullopt;
  // Reading starts from a default record, and this is where the values of absent members come
  // from.
  UserLocalData user;
  ForEachField(user, FieldReader{json});
  return user;
}

std::optional<engine::DateTime> StoredTime(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const auto time = engine::DateTime::Parse(*text);
  if (!time) engine::Log::Warning("The stored date-time \"{}\" does not parse; taking it as no day stored", *text);
  return time;
}

// The sum is made in 64 bits and only then cut to the range of int. For example, 2147483600 plus
// 100 gives 2147483700, which is stored as 2147483647 instead of wrapping to a negative number.
void AddSaturating(int& number, std::int64_t amount) {
  using Limits = std::numeric_limits<int>;
  number = static_cast<int>(std::clamp<std::int64_t>(number + amount, Limits::min(), Limits::max()));
}

}  // namespace Data
