#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Utils/Pattern/Payload.h"
#include "Scripts/Utils/Pattern/Singleton.h"
#include "engine/core/Ref.h"

namespace Utils::Pattern {

/// The signal bus: every listener of a topic is called before `Notify` returns.
///
///     Observer::Instance().AddObserver(ConstSignalName::SetGateMoveSignal, {this, &GateElement::SetGateMove});
///     Observer::Instance().Notify(ConstSignalName::SetGateMoveSignal, SetGateMoveSignal{.Value = gateID});
///
/// Listeners are called in the order of adding, except that a new one takes the place that was freed last. One that is
/// added during a delivery waits for the next, and one that is removed before its turn is skipped.
class Observer : public Singleton<Observer> {
 public:
  /// A method of one object. The method takes nothing, `const Record&` (which must then be sent), `const Record*` (null
  /// unless it was sent) or the `Payload` itself. A listener whose object is gone counts as removed.
  class CallBackObserver {
   public:
    template <class Receiver, class Owner, class... Parameter>
    requires std::derived_from<Receiver, engine::Tracked> &&(sizeof...(Parameter) <= 1)
        CallBackObserver(Receiver* receiver, void (Owner::*method)(Parameter...))
        : life_(receiver),
          receiver_(static_cast<Owner*>(receiver)),
          method_(std::bit_cast<MethodBits>(method)),
          call_(&Call<Owner, Parameter...>) {}

    bool IsAlive() const { return static_cast<bool>(life_); }
    void operator()(const Payload& data) const { call_(receiver_, method_, data); }
    bool operator==(const CallBackObserver&) const = default;

   private:
    using MethodBits = std::array<std::uintptr_t, sizeof(void (Payload::*)()) / sizeof(std::uintptr_t)>;

    template <class Parameter>
    static Parameter Read(const Payload& data) {
      using Plain = std::remove_cvref_t<Parameter>;
      if constexpr (std::is_same_v<Plain, Payload>) {
        return data;
      } else if constexpr (std::is_pointer_v<Plain>) {
        return data.Find<std::remove_cv_t<std::remove_pointer_t<Plain>>>();
      } else {
        return data.As<Plain>();
      }
    }
    template <class Owner, class... Parameter>
    static void Call(void* receiver, MethodBits bits, [[maybe_unused]] const Payload& data) {
      const auto method = std::bit_cast<void (Owner::*)(Parameter...)>(bits);
      (static_cast<Owner*>(receiver)->*method)(Read<Parameter>(data)...);
    }

    engine::Ref<engine::Tracked> life_;
    void* receiver_;
    MethodBits method_;
    void (*call_)(void*, MethodBits, const Payload&);
  };

  /// Does nothing if an equal listener is there.
  void AddObserver(std::string_view topicName, const CallBackObserver& callbackObserver);
  void RemoveObserver(std::string_view topicName, const CallBackObserver& callbackObserver);
  /// An exception from a listener ends the delivery and passes to the sender.
  void Notify(std::string_view topicName, const Payload& data = {});

 private:
  struct Place {
    std::optional<CallBackObserver> listener;
    std::uint64_t addedAt = 0;
  };
  struct Topic {
    std::vector<Place> places;
    /// The place that was freed last is at the back.
    std::vector<std::size_t> freed;

    void Free(std::size_t place);
  };
  Topic& CreateListObserverForTopic(std::string_view topicName);

  std::map<std::string, Topic, std::less<>> dictObserver_;
  std::uint64_t additions_ = 0;
};

using CallBackObserver = Observer::CallBackObserver;

}  // namespace Utils::Pattern
