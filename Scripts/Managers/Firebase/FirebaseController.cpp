/*
 * Forwards each event to the platform's analytics service, with either no parameter or exactly
 * one.
 */
#include "Scripts/Managers/Firebase/FirebaseController.h"

#include "engine/core/Application.h"
#include "platform/Analytics.h"

namespace Managers::Firebase {
namespace {

// Looked up on each call, so no reference to the service is kept here.
platform::Analytics& Client() { return engine::App().Service<platform::Analytics>(); }

}  // namespace

void FirebaseController::LogEvent(const std::string& name) { Client().LogEvent(name, {}); }

// The integer overload keeps the value a number; the one below sends text.
void FirebaseController::LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value) {
  Client().LogEvent(name, {{parameterName, value}});
}

void FirebaseController::LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) {
  Client().LogEvent(name, {{parameterName, value}});
}

}  // namespace Managers::Firebase
