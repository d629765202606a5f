#include "sdk/Lib/DestroyListener.h"

#include "sdk/Scripts/Ad/InitModule/AdBridge.h"

namespace ZIRK::Lib {

// The host's children are destroyed after this step, so the view is moved out of it in time.
void DestroyListener::OnDestroy() {
  if (_ID != -1) AdBridge::Instant().HideAd(AD_TYPE::Native, _ID);
}

}  // namespace ZIRK::Lib
