/*
 * Starts the AdMob client and holds back the module's readiness until the client reports its
 * adapters. InitSDK passes HandleInit through OnMainThread; HandleInit logs the adapter states,
 * passes the consent on to the adapters and only then calls onSDKInitDone. The consent is sent
 * again whenever the consent service reports a change. ShowAdDebugger can be called earlier, as it
 * polls for readiness first.
 */
#include "sdk/Scripts/Ad/InitModule/Init_Admob.h"

#include "engine/core/Application.h"
#include "platform/Consent.h"
#include "sdk/Lib/OnMainThread.h"
#include "sdk/Lib/Poll.h"
#include "sdk/Lib/SdkLog.h"

namespace ZIRK {
namespace {

using namespace engine;
using namespace platform;

constexpr char kConsentMessageVersion[] = "v1.0.0";

void TellAdaptersOfConsent() {
  const bool consent = App().Service<Consent>().IsGivenOrNotRequired();
  AdMob& client = App().Service<AdMob>();
  client.SetLiftoffGdprStatus(consent, kConsentMessageVersion);
  client.SetLiftoffCcpaStatus(consent);
  client.SetMintegralConsentStatus(consent);
}

void OpenInspector() {
  App().Service<AdMob>().OpenAdInspector([](const std::optional<AdError>& error) {
    if (error) SdkLog::Error("==> ADMOB debugger error: {}", error->message);
  });
}

}  // namespace

Init_& Init_Admob::InitSDK(ZIRK_Data& settings, std::shared_ptr<DictUnitCallback> callbacks) {
  Init_::InitSDK(settings, std::move(callbacks));
  App().Service<AdMob>().Initialize(OnMainThread(this, &Init_Admob::HandleInit));
  return *this;
}

void Init_Admob::HandleInit(const AdapterStates& status) {
  std::string adapters;
  for (const auto& [name, state] : status) {
    adapters += fmt::format("{}{}: {}", adapters.empty() ? "" : ", ", name, static_cast<int>(state));
  }
  Log::Info("Admob sdk init done {{{}}}", adapters);
  // Consent goes out before onSDKInitDone, so the adapters have it before the units are made.
  TellAdaptersOfConsent();
  App().Service<Consent>().onChanged.Set("Init_Admob", TellAdaptersOfConsent);
  for (const auto& [name, state] : status) {
    Log::Info("Adapter: {} {}", name, state == AdapterState::Ready ? "is initialized." : "not ready.");
  }
  // Reached whatever the adapter states are: one that is not ready is logged and does not hold up
  // the module.
  onSDKInitDone();
}

void Init_Admob::ShowAdDebugger() {
  const Ref self(this);
  PollUntil([self] { return self->isInitDone(); },
            [self] {
              // The setting is read only after readiness, because Settings() dereferences a
              // pointer that is null until the module has been given its settings.
              if (self->Settings().IsMediationDebugger) OpenInspector();
            });
}

}  // namespace ZIRK
