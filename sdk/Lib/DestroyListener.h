#pragma once

#include "engine/scene/SceneObject.h"

namespace ZIRK::Lib {

/// Put on the host of a native advert's view: when the host is destroyed, the native unit takes its view back, so that
/// the view outlives the host and can be shown again.
class DestroyListener : public engine::Component {
 public:
  void Init(int ID) { _ID = ID; }

 protected:
  void OnDestroy() override;

 private:
  /// The native unit to hide, or -1 for none.
  int _ID = -1;
};

}  // namespace ZIRK::Lib
