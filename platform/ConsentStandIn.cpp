/*
 * Imitates a consent platform whose answers come after a short delay and fail while the device is
 * offline. `Update` works out the status from the settings and the stored answer, and `LoadForm`
 * hands out a form that leads back to `ShowForm`. The user's choice ends in `Answer`, which stores
 * it, changes the status and then calls everyone who waited.
 */
#include "platform/ConsentStandIn.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/store/KeyValueStore.h"
#include "platform/Connectivity.h"
#include "platform/standin/Later.h"
#include "platform/standin/SystemWindow.h"

namespace platform {
namespace {

using namespace engine;

constexpr float kAnswerSeconds = 0.1f;
constexpr char kAnswerKey[] = "Consent";
constexpr char kGiven[] = "given";
constexpr char kRefused[] = "refused";

ConsentError NetworkError() {
  return App().Service<Connectivity>().IsOnline() ? ConsentError() : "The consent server can't be reached";
}

}  // namespace

// Holds only a reference, so the platform must outlive every form it has handed out.
class ConsentStandIn::Form : public ConsentForm {
 public:
  explicit Form(ConsentStandIn& platform) : platform_(platform) {}
  void Show(std::function<void(ConsentError)> onDismissed) override { platform_.ShowForm(std::move(onDismissed)); }

 private:
  ConsentStandIn& platform_;
};

void ConsentStandIn::Update(const ConsentParameters& parameters, std::function<void(ConsentError)> onUpdated) {
  // Worked out before the delay, because `parameters` is a reference that may be gone when the
  // answer comes.
  const bool takenToBeInEea =
      parameters.debugGeography == DebugGeography::EEA && std::ranges::count(parameters.testDeviceIds, kDeviceId) > 0;
  Later(kAnswerSeconds, [this, takenToBeInEea, onUpdated] {
    // On failure the status keeps its former value and `onChanged` isn't raised.
    if (const ConsentError error = NetworkError()) return onUpdated(error);
    if (!required && !takenToBeInEea) {
      SetStatus(ConsentStatus::NotRequired);
    } else {
      // Either stored answer, a refusal included, counts as obtained; only an empty one leaves
      // consent required.
      SetStatus(App().Store().Get(kAnswerKey).empty() ? ConsentStatus::Required : ConsentStatus::Obtained);
    }
    onUpdated(std::nullopt);
  });
}

void ConsentStandIn::LoadForm(std::function<void(std::shared_ptr<ConsentForm>, ConsentError)> onLoaded) {
  Later(kAnswerSeconds, [this, onLoaded] {
    const ConsentError error = NetworkError();
    onLoaded(error ? nullptr : std::make_shared<Form>(*this), error);
  });
}

bool ConsentStandIn::IsGivenOrNotRequired() const {
  return status_ == ConsentStatus::NotRequired ||
         (status_ == ConsentStatus::Obtained && App().Store().Get(kAnswerKey) == kGiven);
}

void ConsentStandIn::ShowForm(std::function<void(ConsentError)> onDismissed) {
  waitingForAnswer_.push_back(std::move(onDismissed));
  // The first caller opens the dialog; later ones just join the list and get the same answer.
  if (waitingForAnswer_.size() > 1) return;
  ShowDialog(
      "Consent", "Test consent form",
      "May this game and its advertising partners use your data to choose adverts for you? You can play "
      "either way.",
      {{"accept", "Consent", [this] { Answer(true); }}, {"refuse", "Do not consent", [this] { Answer(false); }}});
}

void ConsentStandIn::Answer(bool given) {
  App().Store().Set(kAnswerKey, given ? kGiven : kRefused);
  App().Store().Flush();
  SetStatus(ConsentStatus::Obtained);
  // The status is already set when the callbacks run. Emptying the list first lets a callback show
  // the form again: it opens a new dialog and doesn't alter the list being walked.
  for (const auto& onDismissed : std::exchange(waitingForAnswer_, {})) onDismissed(std::nullopt);
}

void ConsentStandIn::SetStatus(ConsentStatus status) {
  status_ = status;
  onChanged.Raise();
}

}  // namespace platform
