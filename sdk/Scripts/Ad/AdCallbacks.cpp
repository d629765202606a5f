/*
 * Defers an advert callback to the job queue; an empty one still queues a job, which does nothing.
 */
#include "sdk/Scripts/Ad/AdCallbacks.h"

#include "sdk/Lib/MainThreadJobQueue.h"

namespace ZIRK {

void PostState(AdStateCallback callback, int ID, AdUnitState state) {
  MainThreadJobQueue::wkr().AddJob([callback = std::move(callback), ID, state] {
    if (callback) callback(ID, state);
  });
}

}  // namespace ZIRK
