#pragma once

#include "sdk/Scripts/ConsentRequest.h"

namespace ZIRK {

/// The SDK's own consent request, made shortly after its first frame.
class GDPRScript : public ConsentRequest {
 public:
  GDPRScript();

 protected:
  void OnStart() override;
  void LoadConsentForm() override;

 private:
  engine::Routine RequestSoon();
};

}  // namespace ZIRK
