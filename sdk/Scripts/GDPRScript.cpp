/*
 * Asks for consent a tenth of a second after the start, through a routine on unscaled time, and
 * logs each loading of the form before the base class does it.
 */
#include "sdk/Scripts/GDPRScript.h"

#include "sdk/Lib/SdkLog.h"

namespace ZIRK {
namespace {

constexpr float kRequestDelaySeconds = 0.1f;

}  // namespace

GDPRScript::GDPRScript() : ConsentRequest(std::string(CONSTANT::Prefix) + "==>") {}

void GDPRScript::OnStart() { StartRoutine(RequestSoon()); }

engine::Routine GDPRScript::RequestSoon() {
  co_await engine::UnscaledSeconds(kRequestDelaySeconds);
  RequestConsent();
}

void GDPRScript::LoadConsentForm() {
  SdkLog::Info("==>Call load consen");
  ConsentRequest::LoadConsentForm();
}

}  // namespace ZIRK
