#pragma once

#include <string>
#include <string_view>

#include "sdk/Scripts/AdEnums.h"

class AdUnitModule;

namespace engine {
class SceneObject;
}

namespace ZIRK {

/// A kind of unit module that a network module can make.
struct AdUnitClass {
  std::string_view name;
  AdUnitModule& (*addTo)(engine::SceneObject&);
};

std::string AdUnitClassName(AD_TYPE format, AD_NETWORK network);
/// Ignores letter case. Null if there is no such class.
const AdUnitClass* FindAdUnitClass(std::string_view name);

}  // namespace ZIRK
