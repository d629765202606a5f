#pragma once

#include <cstdint>
#include <string>

#include "sdk/Lib/Singleton.h"

/// A sample of how a game reaches the remote values and the analytics, for integrators. Its logging calls are left
/// for the game to fill in. Nothing in the game uses it.
class FireBaseManagerDemo : public ZIRK::Singleton<FireBaseManagerDemo> {
 public:
  static constexpr char kTypeName[] = "FireBaseManagerDemo";
  static constexpr char kNamespace[] = "";

  bool IsFetchDone() const;

  void LogButtonGame(const std::string& /*nameBtn*/) {}
  void LogSceneGame(const std::string& /*sceneName*/) {}
  void LogEvent(const std::string& /*sEvent*/) {}
  void LogEvent(const std::string& /*name*/, const std::string& /*parameterName*/, double /*value*/) {}
  void LogEvent(const std::string& /*name*/, const std::string& /*parameterName*/, std::int64_t /*value*/) {}
  void LogEvent(const std::string& /*name*/, const std::string& /*parameterName*/, int /*value*/) {}
  void LogEvent(const std::string& /*name*/, const std::string& /*parameterName*/, const std::string& /*value*/) {}

 protected:
  void Boot() override;
};
