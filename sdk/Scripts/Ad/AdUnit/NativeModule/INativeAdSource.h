#pragma once

#include <map>

#include "engine/scene/SceneObject.h"

namespace ZIRK {

/// The view of a native advert, as the ad bridge sees it.
class INativeAdView {
 public:
  virtual ~INativeAdView() = default;
  virtual void Show(engine::SceneObject& parent, int ID, float MinX, float MinY, float MaxX, float MaxY) = 0;
};

/// By unit ID.
using NativeViewTable = std::map<int, engine::Ref<INativeAdView>>;

/// A unit module that keeps views of native adverts.
class INativeAdSource {
 public:
  virtual ~INativeAdSource() = default;
  virtual const NativeViewTable& NativeObjects() const = 0;
};

}  // namespace ZIRK
