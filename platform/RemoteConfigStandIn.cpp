/*
 * Imitates a remote-configuration server with a local file. A fetch reads the file into `fetched_`
 * after a delay, and `AllValues` shows nothing of it until `Activate` copies it to `active_`.
 * Failures are told through the task's outcome, with details in `LastFetch`.
 */
#include "platform/RemoteConfigStandIn.h"

#include "engine/core/Application.h"
#include "engine/resources/Json.h"
#include "engine/store/Files.h"
#include "platform/Connectivity.h"
#include "platform/standin/Later.h"

namespace platform {
namespace {

using namespace engine;

constexpr char kFile[] = "remote_config.json";
constexpr double kThrottleSeconds = 3600;

// Throws if the text isn't an object or if a member isn't a string, so the number in {"a": 1} is
// refused while "1" in quotes is taken.
std::map<std::string, std::string> ParseValues(const std::string& text) {
  const Json object = ParseJson(text);
  if (!object.is_object()) throw std::runtime_error("it is not an object");
  std::map<std::string, std::string> values;
  for (const auto& member : object.items()) {
    if (!member.value().is_string()) throw std::runtime_error("the value of \"" + member.key() + "\" is not text");
    values[member.key()] = member.value().get<std::string>();
  }
  return values;
}

}  // namespace

void RemoteConfigStandIn::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
  Later(0, [this, onChecked] { onChecked(dependencies); });
}

void RemoteConfigStandIn::Fetch(std::function<void(TaskOutcome)> onFetched) {
  ++fetchCount;
  // Back to the default, so `LastFetch` says `Pending` until the answer comes.
  lastFetch_ = {};
  Later(fetchSeconds, [this, onFetched] {
    lastFetch_ = Download();
    onFetched(lastFetch_.status == FetchStatus::Success ? TaskOutcome::Completed : TaskOutcome::Faulted);
  });
}

void RemoteConfigStandIn::Activate(std::function<void()> onActivated) {
  // Copies at once; only the callback is put off.
  active_ = fetched_;
  Later(0, std::move(onActivated));
}

FetchInfo RemoteConfigStandIn::Download() {
  const DateTime now = App().Now();
  // Throttling is checked first, so neither the connection nor the file matters then. The end time
  // is an hour after this attempt.
  if (throttled) return {FetchStatus::Failure, FetchFailure::Throttled, now, now.AddSeconds(kThrottleSeconds)};
  if (!App().Service<Connectivity>().IsOnline() || !ReadValues())
    return {FetchStatus::Failure, FetchFailure::Error, now};
  return {.status = FetchStatus::Success, .fetchTime = now};
}

bool RemoteConfigStandIn::ReadValues() {
  const auto text = ReadFile(App().DataFile(kFile));
  if (!text) Log::Info("There is no {} in the data folder, so the fetch brings no values", kFile);
  try {
    // A missing file is read as an empty object and so counts as a success. The assignment happens
    // only after parsing has succeeded, so a malformed file leaves the earlier fetched values in
    // place.
    fetched_ = ParseValues(text.value_or("{}"));
    return true;
  } catch (const std::exception& error) {
    Log::Error("{} is malformed: {}", kFile, error.what());
    return false;
  }
}

}  // namespace platform
