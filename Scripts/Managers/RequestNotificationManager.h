#pragma once

#include "engine/scene/Component.h"

namespace Managers {

/// Asks, once a run, for the permission to post notifications. Reminders are scheduled whatever the answer.
class RequestNotificationManager : public engine::Component {
 protected:
  void OnStart() override;
};

}  // namespace Managers
