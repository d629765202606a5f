#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/UI/Screen/Shop/ItemContainer/LimitedRewardType.h"
#include "Scripts/Utils/Pattern/Singleton.h"

namespace Data {

/// The three switches of the settings popup. False means on.
struct GameSettingData {
  bool IsSoundNotActive = false;
  bool IsMusicNotActive = false;
  bool IsVibrationInActivate = false;
};

/// Everything that survives a restart. The fields' names and order are the saved format. A saved value may lie outside
/// today's tables and lists: Levels.h, Skins.h and `StoredTime` read such values safely.
struct UserLocalData : Utils::Pattern::Singleton<UserLocalData> {
  static constexpr const char* kTypeName = "UserLocalData";
  static constexpr int kNoLimitedSkin = -1;

  /// Compact JSON.
  std::string ToJson() const;
  /// Absent members keep their defaults and unknown ones are ignored. The JSON null gives nothing; anything else that
  /// is not such a record throws.
  static std::optional<UserLocalData> FromJson(std::string_view text);

  /// The coin balance.
  int CoinArchived = 0;
  GameSettingData SettingData;
  std::vector<int> OwnedToiletSkinIdList{0};
  std::vector<int> OwnedLineColorIdList{0};
  int CurrentUsingToiletSkinId = 0;
  int CurrentUsingLineColorId = 0;
  /// Skins for which the first of the two adverts has been watched.
  std::vector<int> ToiletSkinItemIdHaveWatchedAdsList;
  std::vector<int> LineSkinItemIdHaveWatchedAdsList;
  int CurrentLimitedSkinId = kNoLimitedSkin;
  LimitedRewardType CurrentLimitedLimitedRewardType = LimitedRewardType::Toilet;
  bool HasCollectLimitedSkin = false;
  /// The classic level to play next, from 1.
  int CurrentLevel = 1;
  int MaxLevelUnlock = 1;
  int LevelLoopCountInNewMode = 0;
  /// The new-mode level to play next, from 1.
  int MaxLevelUnlockInNewMode = 1;
  /// After this level the new mode wraps back to `LoopToLevelInNewMode`.
  int HighestLevelCanUnlockInNewMode = 20;
  int LoopToLevelInNewMode = 1;
  bool IsUnlockNewMode = true;
  /// Levels started since the last report.
  int StageCountClassicMode = 0;
  int StageCountNewMode = 0;
  int TotalCoinEarned = 0;
  /// When the record was created.
  std::optional<std::string> Day0UseInterCappingTime;
  /// This run created the record.
  bool FirstTimePlayGame = false;
  /// When the limited-skin popup first opened in its present period.
  std::optional<std::string> FirstTimeInTheDayOpenLimitedPopupDay;
  int ToiletGachaCostByCoin = 300;
  int ToiletSuccessGachaTime = 0;
  int LineGachaCostByCoin = 300;
  int LineSuccessGachaTime = 0;
};

/// Reads one of the record's date-time texts. One that does not parse is logged and counts as none stored.
std::optional<engine::DateTime> StoredTime(const std::optional<std::string>& text);

/// Adds to one of the record's numbers, stopping at the ends of its range.
void AddSaturating(int& number, std::int64_t amount);

}  // namespace Data
