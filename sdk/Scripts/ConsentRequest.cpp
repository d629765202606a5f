/*
 * Runs the consent flow as a chain of callbacks: update the information, load the form if one is
 * available, show it if consent is required, and report its dismissal. Each step starts the next
 * only when Failed finds no error. The object is kept across scenes, since the answers may come
 * after a scene change. Each callback holds a Ref and tests it first, so an answer that comes
 * after the component is gone is dropped.
 */
#include "sdk/Scripts/ConsentRequest.h"

#include "engine/scene/SceneTree.h"
#include "sdk/Scripts/ZIRK_Data.h"

namespace ZIRK {

using namespace engine;
using namespace platform;

void ConsentRequest::OnCreate() { Object().KeepAcrossScenes(); }

void ConsentRequest::RequestConsent() {
  ConsentParameters parameters{.tagForUnderAgeOfConsent = false, .debugGeography = DebugGeography::EEA};
  const std::string& testDevice = ZIRK_Data::Shared().ConsentTestDeviceId;
  if (!testDevice.empty()) parameters.testDeviceIds.push_back(testDevice);
  App().Service<Consent>().Update(parameters, [self = Ref(this)](const ConsentError& error) {
    if (self) self->OnConsentInfoUpdated(error);
  });
}

void ConsentRequest::OnConsentInfoUpdated(const ConsentError& error) {
  // With no form available the flow ends here without a log line.
  if (!Failed("OnConsentInfoUpdated", error) && App().Service<Consent>().IsFormAvailable()) LoadConsentForm();
}

void ConsentRequest::LoadConsentForm() {
  App().Service<Consent>().LoadForm([self = Ref(this)](std::shared_ptr<ConsentForm> form, const ConsentError& error) {
    if (self) self->OnLoadConsentForm(std::move(form), error);
  });
}

void ConsentRequest::OnLoadConsentForm(std::shared_ptr<ConsentForm> form, const ConsentError& error) {
  if (Failed("OnLoadConsentForm", error)) return;
  // The member keeps the form alive after this callback returns, while it is on screen.
  _consentForm = std::move(form);
  // A form can load when consent is not required, for instance once it has been given; it is then
  // kept but not shown, and OnFormDismissed is not called.
  if (App().Service<Consent>().Status() != ConsentStatus::Required) return;
  _consentForm->Show([self = Ref(this)](const ConsentError& showError) {
    if (self) self->OnShowForm(showError);
  });
}

void ConsentRequest::OnShowForm(const ConsentError& error) {
  if (!Failed("OnShowForm", error)) OnFormDismissed();
}

bool ConsentRequest::Failed(const char* step, const ConsentError& error) const {
  if (error) Log::Error("{}GDPR {} Error: {}", logPrefix_, step, *error);
  return error.has_value();
}

}  // namespace ZIRK
