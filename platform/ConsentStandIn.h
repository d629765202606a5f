#pragma once

#include "platform/Consent.h"

namespace platform {

/// Asks for consent in the window "Consent", with the buttons "accept" and "refuse", and remembers the answer in the
/// key-value store. Whoever shows a form while one is up shares that one. The public members steer it.
class ConsentStandIn : public Consent {
 public:
  /// What this device is called in a list of test devices.
  static constexpr char kDeviceId[] = "00000000000000000000000000000000";

  /// The device really is where consent is required.
  bool required = false;

  void Update(const ConsentParameters& parameters, std::function<void(ConsentError)> onUpdated) override;
  bool IsFormAvailable() const override { return status_ != ConsentStatus::Unknown; }
  void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, ConsentError)> onLoaded) override;
  ConsentStatus Status() const override { return status_; }
  bool IsGivenOrNotRequired() const override;

 private:
  class Form;
  void ShowForm(std::function<void(ConsentError)> onDismissed);
  void Answer(bool given);
  void SetStatus(ConsentStatus status);

  ConsentStatus status_ = ConsentStatus::Unknown;
  std::vector<std::function<void(ConsentError)>> waitingForAnswer_;
};

}  // namespace platform
