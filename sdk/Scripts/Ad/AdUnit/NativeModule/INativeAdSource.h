#pragma once

#include <map>

#include "engine/core/Ref.h"

namespace ZIRK {

namespace Ad::Native {
class AdNativeObject_UI;
}

/// A native unit's views, by unit ID.
using DictNativeObject = std::map<int, engine::Ref<Ad::Native::AdNativeObject_UI>>;
using NativeViewTable = DictNativeObject;

/// A unit module that keeps views of native adverts, which the ad bridge places into hosts.
class INativeAdSource {
 public:
  virtual ~INativeAdSource() = default;
  virtual const DictNativeObject& NativeObjects() const = 0;
};

}  // namespace ZIRK
