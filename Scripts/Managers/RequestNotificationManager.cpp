/*
 * Survives scene changes and requests Android's notification permission when it is not yet
 * granted. The player's answer is not read here, so nothing in this class depends on it.
 */
#include "Scripts/Managers/RequestNotificationManager.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "platform/handset/Permissions.h"

namespace Managers {

constexpr const char* kPostNotifications = "android.permission.POST_NOTIFICATIONS";

void RequestNotificationManager::OnStart() {
  Object().KeepAcrossScenes();
  auto& permissions = engine::App().Service<platform::Permissions>();
  if (!permissions.IsGranted(kPostNotifications)) permissions.Request(kPostNotifications);
}

}  // namespace Managers
