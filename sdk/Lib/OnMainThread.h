#pragma once

#include <functional>

#include "sdk/Lib/MainThreadJobQueue.h"

namespace ZIRK {

/// A handler for a network's thread. All it does there is queue one job, which calls `handler` with `target` and the
/// event's arguments unless the target is gone by then. `handler` may be a member function.
template <class T, class Handler>
auto OnMainThread(T* target, Handler handler) {
  return [target = engine::Ref<T>(target), handler](auto... args) {
    MainThreadJobQueue::wkr().Enqueue([target, handler, args...] {
      if (target) std::invoke(handler, *target, args...);
    });
  };
}

}  // namespace ZIRK
