#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "platform/Consent.h"

namespace ZIRK {

/// Updates the consent information and shows the form if consent is required. An error is logged and ends the flow.
/// The SDK's consent component and the game's are both this; each says when to call `RequestConsent`.
class ConsentRequest : public engine::Component {
 protected:
  /// `logPrefix` goes before each error line.
  explicit ConsentRequest(std::string logPrefix = {}) : logPrefix_(std::move(logPrefix)) {}

  void OnCreate() override;
  void RequestConsent();
  virtual void LoadConsentForm();
  /// The form was dismissed without an error.
  virtual void OnFormDismissed() {}

 private:
  void OnConsentInfoUpdated(const platform::ConsentError& error);
  void OnLoadConsentForm(std::shared_ptr<platform::ConsentForm> form, const platform::ConsentError& error);
  void OnShowForm(const platform::ConsentError& error);
  /// Logs the error, if there is one.
  bool Failed(const char* step, const platform::ConsentError& error) const;

  std::string logPrefix_;
  std::shared_ptr<platform::ConsentForm> _consentForm;
};

}  // namespace ZIRK
