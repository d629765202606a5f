/*
 * Fetches the remote configuration at start, copies it into the shared settings, and sends
 * analytics events once that fetch is done or has taken too long. Boot leads through Fetch and
 * OnFetched to CopyActivatedValues, which raises _isFetchDone. The value requests and the events
 * run as routines that first go through WaitForFetch, which watches that flag. Level calls come in
 * pairs: LogLevelStart sets the play time, time stamp and current level that LogLevelEnd reports.
 */
#include "sdk/Scripts/Firebase/FireBaseBridge.h"

#include <algorithm>
#include <ctime>
#include <future>

#include "sdk/Lib/MainThreadJobQueue.h"
#include "sdk/Lib/Poll.h"
#include "sdk/Scripts/ZIRK_Data.h"

namespace ZIRK {
namespace {

using namespace engine;
using namespace platform;

// 360 waits of one second each make the limit six minutes, in unscaled time, so that pausing or
// slowing the game does not stretch it.
constexpr int kMaxFetchWaits = 360;
constexpr float kFetchWaitSeconds = 1;

RemoteConfig& Client() { return App().Service<RemoteConfig>(); }

const char* NameOf(DependencyStatus status) {
  // The status number is the index, so the names must stay in the order of the enumeration.
  constexpr const char* kNames[] = {"Available", "UnavailableDisabled", "UnavailableUpdating", "UnavailableOther"};
  return kNames[static_cast<int>(status)];
}

const char* NameOf(LevelState state) {
  constexpr const char* kNames[] = {"win", "lose", "skip"};
  return kNames[static_cast<int>(state)];
}

std::int64_t UnixSeconds(DateTime localTime) {
  // A tm_isdst of -1 lets mktime work out whether daylight saving applies; 0 would read a summer
  // time as standard time and shift the result.
  std::tm parts{.tm_isdst = -1};
  strptime(localTime.ToString().c_str(), "%Y-%m-%d %H:%M:%S", &parts);
  return std::mktime(&parts);
}

struct TextOfValue {
  // Thrown while the table is being turned into text, before LogEvent is reached, so no part of
  // such an event is sent.
  std::string operator()(std::monostate) const { throw std::invalid_argument("an event's parameter has no value"); }
  std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

}  // namespace

void FireBaseBridge::Boot() {
  SdkLog::Info("==========><color=#00FF00>Firebase start Init!</color><==========");
  Client().CheckAndFixDependencies([self = Self(this)](DependencyStatus status) {
    // Without the dependencies there is no fetch: _isFetchDone stays false, and each waiting
    // routine runs to its time limit.
    if (status != DependencyStatus::Available) {
      return SdkLog::Error("==> Could not resolve all Firebase dependencies: {} <==", NameOf(status));
    }
    if (self) self->Fetch();
  });
}

void FireBaseBridge::Fetch() {
  Log::Info("Fetching data...");
  Client().Fetch([self = Self(this)](TaskOutcome outcome) {
    if (self) self->OnFetched(outcome);
  });
}

// The outcome is only logged. What happens next depends on the client's own record of the last
// fetch, and only its Success status leads to activation.
void FireBaseBridge::OnFetched(TaskOutcome outcome) {
  if (outcome == TaskOutcome::Canceled) SdkLog::Info("==> Fetch canceled. <==");
  if (outcome == TaskOutcome::Faulted) SdkLog::Info("==> Fetch encountered an error <==");
  if (outcome == TaskOutcome::Completed) SdkLog::Info("==> Fetch completed successfully! <==");

  const FetchInfo info = Client().LastFetch();
  if (info.status == FetchStatus::Success) {
    Client().Activate([self = Self(this)] {
      if (self) self->CopyActivatedValues();
    });
  } else if (info.status == FetchStatus::Pending) {
    SdkLog::Info("==> Latest Fetch call still pending. <==");
  } else if (info.failure == FetchFailure::Throttled) {
    SdkLog::Info("==> Fetch throttled until {} <==", info.throttledEndTime.ToString());
  } else if (info.failure == FetchFailure::Error) {
    SdkLog::Info("==> Fetch failed for unknown reason <==");
  }
}

void FireBaseBridge::CopyActivatedValues() {
  const auto values = Client().AllValues();
  SdkLog::Info("==> Remote data loaded and ready, total {} keys (last fetch time {}).<==", values.size(),
               Client().LastFetch().fetchTime.ToString());
  std::vector<std::string> keys;
  for (const auto& [key, value] : values) {
    SdkLog::Info("==>Fetch {} : {} ", key, value);
    // Overwrites key by key, so an entry that the fetch did not bring keeps the value it had.
    ZIRK_Data::Shared().FirebaseRemoteDatas[key] = value;
    keys.push_back(key);
  }
  _isFetchDone = true;
  _keyConfigs = std::move(keys);
}

TovConfigValue FireBaseBridge::GetValueRemote(const std::string& key) {
  const DictRemoteData& values = ZIRK_Data::Shared().FirebaseRemoteDatas;
  if (const auto found = values.find(key); found != values.end()) return {found->second, key};
  SdkLog::Error("==> Some how error make data remote key {} not exist!", key);
  // The empty key marks the substitute: a value that was found carries the key it was asked for.
  return {"0", ""};
}

std::optional<TovConfigValue> FireBaseBridge::GetDefaultValueRemote(const std::string& key) {
  const DictRemoteData& defaults = ZIRK_Data::Shared().packagedRemoteDatas;
  if (const auto found = defaults.find(key); found != defaults.end()) return TovConfigValue(found->second, key);
  return std::nullopt;
}

// The callback goes to the main thread's job queue once the flag is up; after a failed fetch the
// flag stays down and the callback is not queued.
void FireBaseBridge::OnInitDone(std::function<void()> callback) {
  PollUntil([self = Self(this)] { return self->isFetchDOne(); },
            [callback] { MainThreadJobQueue::wkr().AddJob(callback); });
}

// Does not suspend if the fetch is already done. `timedOut` points into the calling routine, which
// stays suspended, and so keeps the variable alive, until this one ends.
Routine FireBaseBridge::WaitForFetch(Self self, bool* timedOut) {
  int waits = 0;
  for (; !self->isFetchDOne() && waits < kMaxFetchWaits; ++waits) co_await UnscaledSeconds(kFetchWaitSeconds);
  *timedOut = waits == kMaxFetchWaits;
}

std::optional<std::string> FireBaseBridge::FetchedValue(const std::string& key) const {
  // The key list is empty until the values have been copied, and this test keeps `at` from
  // throwing for a key that was not fetched.
  if (std::ranges::count(_keyConfigs, key) == 0) return std::nullopt;
  return Client().AllValues().at(key);
}

void FireBaseBridge::GetValueRemoteAsync(std::string key, ValueCallback waitOnDone) {
  StartAppRoutine(GetValueRemote(this, std::move(key), std::move(waitOnDone)));
}

Routine FireBaseBridge::GetValueRemote(Self self, std::string key, ValueCallback waitOnDone) {
  bool timedOut = false;
  co_await WaitForFetch(self, &timedOut);
  // Both failures end in a log line without a call to `waitOnDone`, so the caller has to hold its
  // own default beforehand.
  if (timedOut) {
    SdkLog::Error("==>Fetch data {} fail, becuz time out, using default! Check your network please!<==", key);
  } else if (const auto value = self->FetchedValue(key); !value) {
    SdkLog::Error("==>Remote dont have key {} using default value !<==", key);
  } else if (waitOnDone) {
    waitOnDone(*value);
  }
}

void FireBaseBridge::GetConfigValueRemote(std::string key, ValueCallback onValue) {
  StartAppRoutine(AwaitConfigValue(this, std::move(key), std::move(onValue)));
}

Routine FireBaseBridge::AwaitConfigValue(Self self, std::string key, ValueCallback onValue) {
  bool timedOut = false;
  co_await WaitForFetch(self, &timedOut);
  // After a time-out the client is not asked at all; the empty optional becomes the empty text
  // passed on below. A fetched value that is itself empty looks the same to the caller.
  const auto value = timedOut ? std::nullopt : self->FetchedValue(key);
  if (timedOut) {
    SdkLog::Error("==>Fetch data {} fail, becuz time out! Check your network please!<==", key);
  } else if (!value) {
    SdkLog::Error("==>Remote dont have key {} !<==", key);
  }
  if (onValue) onValue(value.value_or(""));
}

std::string FireBaseBridge::GetConfigValueRemoteAsync(const std::string& key) {
  // The job and the routine it starts need the main thread to advance, so waiting there would stop
  // the very work that is waited for.
  if (App().IsMainThread()) throw std::logic_error("GetConfigValueRemoteAsync would block the main thread for ever");
  // Shared because the callback is a std::function, which must be copyable, while a std::promise
  // can only be moved.
  auto promise = std::make_shared<std::promise<std::string>>();
  auto value = promise->get_future();
  // Only the job holds the promise, so that the end of the run breaks it and frees the caller.
  MainThreadJobQueue::wkr().Enqueue([self = Self(this), key, promise = std::move(promise)] {
    self->GetConfigValueRemote(key, [promise](const std::string& text) { promise->set_value(text); });
  });
  // May block for as long as WaitForFetch does. If the promise is destroyed unanswered, `get`
  // throws std::future_error.
  return value.get();
}

void FireBaseBridge::LogEventWithParameterAsync(const std::string& event_name, EventTable hash) {
  SdkLog::Info(" ==> call LogEventWithParameter {}", event_name);
  StartAppRoutine(LogEventWithParameter(this, event_name, std::move(hash)));
}

void FireBaseBridge::LogEventWithParameterAsync(const std::string& event_name, AnalyticsParameters hash) {
  StartAppRoutine(LogEventWithParameter(this, event_name, std::move(hash)));
}

void FireBaseBridge::LogEventWithOneParam(const std::string& eventName) {
  SdkLog::Info("==> LogEvent {} <==", eventName);
  // The integer 1 takes the table's 64-bit alternative and is sent as the text "1".
  StartAppRoutine(LogEventWithParameter(this, eventName, EventTable{{"value", 1}}));
}

Routine FireBaseBridge::LogEventWithParameter(Self self, std::string name, EventTable hash) {
  SdkLog::Info(" ==> call LogEventWithParameter async {}", name);
  bool timedOut = false;
  co_await WaitForFetch(self, &timedOut);
  // A time-out is logged but does not stop the event: it goes on to be sent below. An empty table
  // does stop it.
  if (timedOut) SdkLog::Error("==> Logevent {} fail, becuz time out! Check your network please!<==", name);
  if (hash.empty()) {
    SdkLog::Error(" ==> call LogEventWithParameter but hash null or count = 0 {}", name);
    co_return;
  }

  AnalyticsParameters parameters;
  for (const auto& entry : hash) {
    const std::string key = Checker(entry.first);
    // The value becomes text first and is cleaned after, so numbers pass through Checker as well.
    // The event's name is sent as given.
    const std::string value = Checker(std::visit(TextOfValue(), entry.second));
    SdkLog::Info("==> LogEvent {}- Key = {} -  Value ={} <==", name, key, value);
    parameters.push_back({key, value});
  }
  App().Service<Analytics>().LogEvent(name, parameters);
}

// Unlike the table overload, this one passes the parameters on as they are, with numbers still
// numbers, accepts an empty list, and sends from the main thread's job queue.
Routine FireBaseBridge::LogEventWithParameter(Self self, std::string name, AnalyticsParameters parameters) {
  bool timedOut = false;
  co_await WaitForFetch(self, &timedOut);
  if (timedOut) SdkLog::Error("==>Logevent {} fail, becuz time out! Check your network please!<==", name);
  MainThreadJobQueue::wkr().AddJob([name, parameters] { App().Service<Analytics>().LogEvent(name, parameters); });
}

// "Level 1: a+b" becomes "Level_1_a+b": both blanks turn into underscores and the colon is
// dropped. Comparing with ASCII ranges keeps the result independent of the locale, and the bytes
// of a multi-byte character are dropped.
std::string FireBaseBridge::Checker(std::string_view str) {
  std::string cleaned;
  for (const char c : str) {
    const bool isLetterOrDigit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (c == ' ') cleaned += '_';
    if (isLetterOrDigit || c == '_' || c == '+' || c == '-') cleaned += c;
  }
  return cleaned;
}

// Starting again before an end simply replaces the running level and sets its play time back to
// zero. For world 2, level 5 the play mode is "2_5".
void FireBaseBridge::LogLevelStart(int levelID, int worldID) {
  _isLevelPlaying = true;
  _timePlay = 0;
  _timeStamp = UnixSeconds(App().Now());
  _current_level = levelID;
  _current_worldID = worldID;
  LogEventWithParameterAsync("level_start", AnalyticsParameters{{"level", levelID},
                                                                {"world_id", worldID},
                                                                {"time_stamp", _timeStamp},
                                                                {"play_mode", fmt::format("{}_{}", worldID, levelID)}});
}

void FireBaseBridge::OnFrame() {
  // Sums frame times only between a start and an end, so time in menus after a level does not
  // count.
  if (_isLevelPlaying) _timePlay += App().DeltaTime();
}

void FireBaseBridge::LogLevelEnd(int levelID, LevelState isWin, int worldID) {
  _isLevelPlaying = false;
  // Ending level 7 while level 5 is current gives "7_not_start!"; the event is still sent, with
  // the play time and stamp of the last start.
  const std::string error = levelID == _current_level ? "none" : fmt::format("{}_not_start!", levelID);
  LogEventWithParameterAsync("level_end", AnalyticsParameters{{"level", levelID},
                                                              {"status", NameOf(isWin)},
                                                              {"world_id", worldID},
                                                              {"time_play", static_cast<double>(_timePlay)},
                                                              {"time_stamp", _timeStamp},
                                                              {"success", isWin == LevelState::win ? "true" : "false"},
                                                              {"play_mode", fmt::format("{}_{}", worldID, levelID)},
                                                              {"error", error}});
  // Cleared only after the event has been built, so a second end of level 7 is reported as not
  // started.
  _current_level = 0;
  _current_worldID = 0;
}

}  // namespace ZIRK
