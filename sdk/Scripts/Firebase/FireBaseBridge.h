#pragma once

#include <atomic>
#include <functional>
#include <optional>

#include "platform/Analytics.h"
#include "platform/RemoteConfig.h"
#include "sdk/Lib/Singleton.h"
#include "sdk/Scripts/Firebase/TovConfigValue.h"

namespace ZIRK {

enum class LevelState { win, lose, skip };

/// Keys and values that are sent as cleaned text. An entry without a value spoils its event.
using EventTable = std::vector<std::pair<std::string, std::variant<std::monostate, std::string, std::int64_t, double>>>;

/// Fetches the remote values once a run, and sends the SDK's analytics events, each after waiting for that fetch.
class FireBaseBridge : public Singleton<FireBaseBridge> {
 public:
  static constexpr char kTypeName[] = "FireBaseBridge";
  using ValueCallback = std::function<void(const std::string&)>;

  /// The fetched value, or until then the packaged default. An unknown key is logged and reads as "0".
  static TovConfigValue GetValueRemote(const std::string& key);
  /// The packaged default, which the fetch leaves as it is: what `GetValueRemote` gives before the fetch. None for a
  /// key that the package lacks.
  static std::optional<TovConfigValue> GetDefaultValueRemote(const std::string& key);

  /// Stays false for the run if the fetch fails.
  bool isFetchDOne() const { return _isFetchDone; }
  const std::vector<std::string>& keyConfigs() const { return _keyConfigs; }

  void OnInitDone(std::function<void()> callback);
  /// Calls back after the fetch, and only if the fetch brought the key.
  void GetValueRemoteAsync(std::string key, ValueCallback waitOnDone);
  /// Always calls back: with empty text if the fetch did not bring the key, or never came.
  void GetConfigValueRemote(std::string key, ValueCallback onValue);
  /// Blocks until `GetConfigValueRemote` has answered. Throws on the main thread, where it never would.
  std::string GetConfigValueRemoteAsync(const std::string& key);

  void LogEventWithParameterAsync(const std::string& event_name, EventTable hash);
  void LogEventWithParameterAsync(const std::string& event_name, platform::AnalyticsParameters hash);
  void LogEventWithOneParam(const std::string& eventName);
  /// Turns blanks into underscores, and drops all but ASCII letters, digits, "_", "+" and "-".
  static std::string Checker(std::string_view str);

  void LogLevelStart(int levelID, int worldID);
  void LogLevelEnd(int levelID, LevelState isWin, int worldID);
  int CurrentLevel() const { return _current_level; }
  int CurrentWorldID() const { return _current_worldID; }

 protected:
  void Boot() override;
  void OnFrame() override;

 private:
  using Self = engine::Ref<FireBaseBridge>;

  void Fetch();
  void OnFetched(platform::TaskOutcome outcome);
  void CopyActivatedValues();
  /// The client's value, if the activated fetch has the key.
  std::optional<std::string> FetchedValue(const std::string& key) const;

  static engine::Routine WaitForFetch(Self self, bool* timedOut);
  static engine::Routine GetValueRemote(Self self, std::string key, ValueCallback waitOnDone);
  static engine::Routine AwaitConfigValue(Self self, std::string key, ValueCallback onValue);
  static engine::Routine LogEventWithParameter(Self self, std::string name, EventTable hash);
  static engine::Routine LogEventWithParameter(Self self, std::string name, platform::AnalyticsParameters parameters);

  std::atomic<bool> _isFetchDone = false;
  std::vector<std::string> _keyConfigs;
  float _timePlay = 0;
  bool _isLevelPlaying = false;
  std::int64_t _timeStamp = 0;
  int _current_level = 0;
  int _current_worldID = 0;
};

}  // namespace ZIRK
