#pragma once

#include "sdk/Scripts/ConsentRequest.h"

namespace GDPR {

/// The game's own consent request. Unlike the SDK's, it shows the form again for as long as consent is required.
class GDPRScript : public ZIRK::ConsentRequest {
 protected:
  void OnStart() override { RequestConsent(); }
  void OnFormDismissed() override { LoadConsentForm(); }
};

}  // namespace GDPR
