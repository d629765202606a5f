#pragma once

#include <optional>
#include <string>

#include "engine/scene/SceneTree.h"

namespace platform {

/// Marks the object of a full-screen advert of any network, so that one can ask what is up.
class AdvertOnScreen : public engine::Component {
 public:
  /// `format` is "Aoa", "Inter" or "Reward".
  explicit AdvertOnScreen(std::string format) : format_(std::move(format)) {}

  /// The format of the full-screen advert that is shown now, if there is one.
  static std::optional<std::string> Format() {
    const auto* advert = engine::Tree().FindLive<AdvertOnScreen>();
    return advert ? std::optional(advert->format_) : std::nullopt;
  }

 private:
  std::string format_;
};

}  // namespace platform
