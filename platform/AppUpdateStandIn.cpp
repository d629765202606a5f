/*
 * Plays the part of the store's update service. Both calls return a shared request at once and
 * fill it in afterwards, so the caller polls `isDone`.
 */
#include "platform/AppUpdateStandIn.h"

#include "engine/routine/Routine.h"
#include "platform/standin/Later.h"

namespace platform {
namespace {

using namespace engine;

constexpr float kAnswerSeconds = 0.2f;
constexpr int kDownloadFrames = 64;

Routine Download(std::shared_ptr<UpdateRequest> request) {
  for (int frame = 1; frame <= kDownloadFrames; ++frame) {
    co_await NextFrame();
    // Frame 16 of 64 gives 0.25, and the last frame gives exactly 1 before `isDone` is set.
    request->downloadProgress = static_cast<float>(frame) / kDownloadFrames;
  }
  request->isDone = true;
}

}  // namespace

std::shared_ptr<const UpdateInfoRequest> AppUpdateStandIn::GetAppUpdateInfo() {
  const auto request = std::make_shared<UpdateInfoRequest>();
  // `error` and `waiting` are read when the answer comes, so changes made until then count.
  Later(kAnswerSeconds, [this, request] { *request = {true, error, waiting}; });
  return request;
}

std::shared_ptr<const UpdateRequest> AppUpdateStandIn::StartUpdate(const UpdateInfo& /*info*/, UpdateOptions options) {
  started.push_back(options.type);
  const auto request = std::make_shared<UpdateRequest>();
  StartAppRoutine(Download(request));
  return request;
}

}  // namespace platform
