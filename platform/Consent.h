#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class DebugGeography { Disabled, EEA };

struct ConsentParameters {
  bool tagForUnderAgeOfConsent = false;
  /// Where the test devices, and only they, are taken to be.
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceIds;
};

/// What went wrong, if anything did.
using ConsentError = std::optional<std::string>;

/// A loaded form that asks the user for consent.
class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  virtual void Show(std::function<void(ConsentError)> onDismissed) = 0;
};

/// The consent platform. It answers later, on the main thread.
class Consent {
 public:
  virtual ~Consent() = default;

  /// Raised when the status is learnt and when a form is answered.
  engine::Event<> onChanged;

  virtual void Update(const ConsentParameters& parameters, std::function<void(ConsentError)> onUpdated) = 0;
  virtual bool IsFormAvailable() const = 0;
  virtual void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, ConsentError)> onLoaded) = 0;
  /// `Obtained` says that the user has answered, not what.
  virtual ConsentStatus Status() const = 0;
  /// The user said yes, or need not be asked.
  virtual bool IsGivenOrNotRequired() const = 0;
};

}  // namespace platform
