#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

/// A list of handlers. Changes made while it is being raised count from the next time, and a handler that throws is
/// logged without disturbing the others.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Add(Handler handler) { Set({}, std::move(handler)); }
  /// Adds `handler` at the end, in place of any that was set under the same name.
  void Set(const std::string& name, Handler handler) {
    auto changed = entries_ ? std::make_shared<Entries>(*entries_) : std::make_shared<Entries>();
    if (!name.empty()) std::erase_if(*changed, [&](const Entry& entry) { return entry.name == name; });
    changed->push_back({name, std::move(handler)});
    entries_ = std::move(changed);
  }
  void Clear() { entries_.reset(); }
  void Raise(Args... args) const {
    const auto entries = entries_;
    if (!entries) return;
    for (const Entry& entry : *entries) Log::Guarded("an event handler", [&] { entry.handler(args...); });
  }

 private:
  struct Entry {
    std::string name;
    Handler handler;
  };
  using Entries = std::vector<Entry>;
  std::shared_ptr<const Entries> entries_;
};

}  // namespace engine
