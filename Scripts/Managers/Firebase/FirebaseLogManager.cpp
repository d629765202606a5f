/*
 * Turns game moments into analytics events and keeps the counts they report. The classic and the
 * new mode share the `Report...` methods; a `ModeEvents` table supplies the names, the level
 * source and the counters of each. A start stamps the time and raises the counts, and the
 * completion that follows reads them, so the order start, then completion, matters. The stage
 * counts live in the user record, while the fail and play counts last only as long as this object.
 */
#include "Scripts/Managers/Firebase/FirebaseLogManager.h"

#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Data/Levels.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/Firebase/FirebaseController.h"

namespace Managers::Firebase {
namespace {

using Data::UserLocalData;
using engine::App;

UserLocalData& User() { return UserLocalData::Instance(); }
int ClassicLevel() { return User().CurrentLevel; }

// Sends the number as a string, so level 12 goes out as "12". Tap events and stage counts use the
// integer overload instead, so the type of a parameter depends on the path it takes.
void LogAsText(const char* event, const char* parameter, std::int64_t number) {
  FirebaseController::LogEvent(event, parameter, std::to_string(number));
}

void LogCurrency(const char* event, const std::string& currency, std::int64_t value, const char* reasonParameter,
                 const std::string& reason) {
  FirebaseController::LogEvent(event, "virtual_currency_name", currency);
  FirebaseController::LogEvent(event, "value", value);
  FirebaseController::LogEvent(event, reasonParameter, reason);
}

}  // namespace

/// All that the two modes' reports differ in.
struct FirebaseLogManager::ModeEvents {
  const char* start;
  const char* complete;
  const char* fail;
  const char* perSession;
  const char* levelParameter;
  const char* timeParameter;
  const char* failParameter;
  // A function, not a value, because the tables are constant while the level moves on; it is
  // called anew for each report.
  int (*level)();
  // Points to a member, not to an object: the record or manager is supplied at the time of use
  // with `.*` or `->*`.
  int UserLocalData::*stageCount;
  ModeCounters FirebaseLogManager::*counters;
};

const FirebaseLogManager::ModeEvents FirebaseLogManager::kClassicMode{
    .start = "level_start",
    .complete = "level_complete",
    .fail = "level_fail",
    .perSession = "Levelplay_per_session",
    .levelParameter = "level",
    .timeParameter = "timeplayed",
    .failParameter = "failcount",
    .level = ClassicLevel,
    .stageCount = &UserLocalData::StageCountClassicMode,
    .counters = &FirebaseLogManager::classicMode_,
};

const FirebaseLogManager::ModeEvents FirebaseLogManager::kNewMode{
    .start = "mode1_level_start",
    .complete = "mode1_level_complete",
    .fail = "mode1_level_fail",
    .perSession = "mode1_Levelplay_per_session",
    .levelParameter = "level_new_mode",
    .timeParameter = "mode1_timeplayed",
    .failParameter = "failcount_new_mode",
    .level = Data::Levels::NewModeDisplayLevel,
    .stageCount = &UserLocalData::StageCountNewMode,
    .counters = &FirebaseLogManager::newMode_,
};

void FirebaseLogManager::LogLevelStart() { ReportStart(kClassicMode); }
void FirebaseLogManager::LogLevelStartNewMode() { ReportStart(kNewMode); }
void FirebaseLogManager::LogLevelCompleted() { ReportCompletion(kClassicMode); }
void FirebaseLogManager::LogLevelCompletedNewMode() { ReportCompletion(kNewMode); }
void FirebaseLogManager::LogLevelFail() { ReportFailure(kClassicMode); }
void FirebaseLogManager::LogLevelFailNewLevel() { ReportFailure(kNewMode); }
void FirebaseLogManager::LogLevelplayPerSession() { ReportStageCount(kClassicMode); }
void FirebaseLogManager::LogLevelplayPerSessionNewMode() { ReportStageCount(kNewMode); }

void FirebaseLogManager::ReportStart(const ModeEvents& mode) {
  // Both modes share this one stamp, so a start in either mode restarts the clock for the next
  // completion.
  lastTimePlay_ = App().Now();
  ++(this->*mode.counters).playCountPerLevel;
  // This count is kept across runs until it is reported, so it is capped instead of being allowed
  // to overflow.
  Data::AddSaturating(User().*mode.stageCount, 1);
  LogAsText(mode.start, mode.levelParameter, mode.level());
  LogAsText(mode.start, "current_gold", User().CoinArchived);
}

void FirebaseLogManager::ReportCompletion(const ModeEvents& mode) {
  const engine::DateTime now = App().Now();
  // Reads the number of starts and sets it to 0 in one step, so the next level begins its own
  // count.
  const int plays = std::exchange((this->*mode.counters).playCountPerLevel, 0);
  // The level number has already moved on: if it now reads 8, level 7 was the one completed.
  LogAsText(mode.complete, mode.levelParameter, std::int64_t{mode.level()} - 1);
  FirebaseController::LogEvent(mode.complete, mode.timeParameter, fmt::format("{:.3f}", now - lastTimePlay_));
  // One start before the win sends "1", three send "0". With no start counted there is no rate to
  // tell, and the event is left out.
  if (plays != 0) LogAsText(mode.complete, "first_win_rate", plays == 1 ? 1 : 0);
  LogAsText(mode.complete, "total_coin_earned", User().TotalCoinEarned);
  // A further completion without a new start is timed from this one.
  lastTimePlay_ = now;
}

void FirebaseLogManager::ReportFailure(const ModeEvents& mode) {
  LogAsText(mode.fail, mode.levelParameter, mode.level());
  // Raised before it is sent, so the first failure reports "1". A completion doesn't reset it: it
  // counts the mode's failures, not those of one level.
  LogAsText(mode.fail, mode.failParameter, ++(this->*mode.counters).failCount);
}

void FirebaseLogManager::ReportStageCount(const ModeEvents& mode) {
  // Taking the count and zeroing it together keeps a start from being reported twice. With no
  // starts since the last report it still sends 0.
  FirebaseController::LogEvent(mode.perSession, "stage_count", std::exchange(User().*mode.stageCount, 0));
}

void FirebaseLogManager::LogOpenApp() {
  // Keeps the level as it was at this moment, since `MaxLevelUnlock` may rise during play.
  LevelOnOpenApp = User().MaxLevelUnlock;
  FirebaseController::LogEvent("open_app");
}

void FirebaseLogManager::LogEarnVirtualCurrency(const std::string& currencyName, std::int64_t earnValue,
                                                const std::string& sourceEarn) {
  LogCurrency("earn_virtual_currency", currencyName, earnValue, "source", sourceEarn);
}

void FirebaseLogManager::LogSpendVirtualCurrency(const std::string& currencyName, std::int64_t spendValue,
                                                 const std::string& itemName) {
  LogCurrency("spend_virtual_currency", currencyName, spendValue, "item_name", itemName);
}

void FirebaseLogManager::LogTap(const char* event) { FirebaseController::LogEvent(event); }

void FirebaseLogManager::LogLevelTap(const char* event) {
  if (Data::CacheGameStateData::Instance().IsNewMode()) {
    // The new mode has its own parameter name, so its level numbers don't mix with the classic
    // ones under "level_id".
    FirebaseController::LogEvent(event, "level_id_new_mode", Data::Levels::NewModeDisplayLevel());
  } else {
    LogClassicLevelTap(event);
  }
}

void FirebaseLogManager::LogClassicLevelTap(const char* event) {
  FirebaseController::LogEvent(event, "level_id", ClassicLevel());
}

void FirebaseLogManager::LogItemTap(const char* event, const std::string& itemId) {
  FirebaseController::LogEvent(event, "item_id", itemId);
}

}  // namespace Managers::Firebase
