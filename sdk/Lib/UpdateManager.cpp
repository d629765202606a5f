/*
 * Walks the store's in-app update through a chain of routines. OnStart goes on only where updates
 * are supported, CheckForUpdate waits for the store's answer, and an available update starts one
 * of two further routines, immediate before flexible. Each routine looks at its request's isDone
 * again and again instead of blocking.
 */
#include "sdk/Lib/UpdateManager.h"

namespace ZIRK {

using namespace engine;
using namespace platform;

namespace {

AppUpdate& appUpdateManager() { return App().Service<AppUpdate>(); }

}  // namespace

void UpdateManager::OnStart() {
  if (appUpdateManager().IsSupported()) StartRoutine(CheckForUpdate());
}

Routine UpdateManager::CheckForUpdate() {
  SdkLog::Info("==> Start check update");
  const auto request = appUpdateManager().GetAppUpdateInfo();
  co_await Until([&] { return request->isDone; });

  // Unknown gets a line of its own and then meets the next test as well, so it ends the routine
  // like the other errors.
  if (request->error == UpdateError::Unknown) SdkLog::Error("==> There is some errors on update");
  if (request->error != UpdateError::None) {
    SdkLog::Info("==> There is no update for now!");
    co_return;
  }
  SdkLog::Info("==> Get update Info success");
  const UpdateInfo& info = request->info;
  if (info.availability != UpdateAvailability::UpdateAvailable) co_return;
  if (info.immediateAllowed) {
    // The routine takes the info by value, so its copy stays valid after this routine and its
    // request are gone.
    StartRoutine(StartImmediateUpdate(info));
  } else if (info.flexibleAllowed) {
    StartRoutine(StartFlexibleUpdate(info));
  }
}

Routine UpdateManager::StartImmediateUpdate(UpdateInfo info) {
  SdkLog::Info("==> Start Immediate Update ");
  const auto request = appUpdateManager().StartUpdate(info, {.type = UpdateType::Immediate});
  co_await Until([&] { return request->isDone; });
}

Routine UpdateManager::StartFlexibleUpdate(UpdateInfo info) {
  SdkLog::Info("==> Start Flexible Update ");
  const auto request = appUpdateManager().StartUpdate(info, {.type = UpdateType::Flexible});
  while (!request->isDone) {
    SdkLog::Info("==> Flexible Update {}%", request->downloadProgress * 100);
    co_await NextFrame();
  }
}

}  // namespace ZIRK
