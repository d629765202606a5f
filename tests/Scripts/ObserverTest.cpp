/*
 * Tests the observer's order of delivery, changes made during a delivery, typed payloads and dead
 * listeners. Listeners add their mark to one shared string, so the order of calls can be read as
 * text: "143" means 1, then 4, then 3. `Deliver` sends one notification and empties the string for
 * the next.
 */
#include "Scripts/Signals/Signals.h"
#include "Scripts/Utils/Pattern/Observer.h"
#include "tests/support/Sandbox.h"

namespace {

using Signals::SetGateMoveSignal;
using Utils::Pattern::Observer;

constexpr const char* kTopic = "topic";

struct Listener : engine::Tracked {
  char name = '?';
  std::string* heard = nullptr;
  std::function<void()> then;

  void Hear() {
    *heard += name;
    // Emptied before the call, so a nested delivery that reaches this listener again doesn't
    // repeat the action without end.
    if (then) std::exchange(then, nullptr)();
  }
  void Needs(const SetGateMoveSignal& gate) { *heard += std::to_string(gate.Value); }
  void Takes(const SetGateMoveSignal* gate) { *heard += gate ? "+" : "-"; }
};

class SignalBus : public testing_support::Sandbox {
 protected:
  SignalBus() {
    for (int i = 0; i < std::ssize(listeners); ++i) {
      listeners[i].name = static_cast<char>('0' + i);
      listeners[i].heard = &heard;
    }
  }
  /// Steps such as "+1 -2" add and remove the listeners of those numbers.
  void Change(std::string_view steps) {
    // A step and its space take three characters, so `i` always lands on a sign.
    for (std::size_t i = 0; i < steps.size(); i += 3) {
      const auto change = steps[i] == '+' ? &Observer::AddObserver : &Observer::RemoveObserver;
      (bus.*change)(kTopic, {&listeners[steps[i + 1] - '0'], &Listener::Hear});
    }
  }
  std::string Deliver(const Utils::Pattern::Payload& data = {}) {
    bus.Notify(kTopic, data);
    return std::exchange(heard, {});
  }

  Observer bus;
  std::string heard;
  std::array<Listener, 6> listeners;
};

TEST_F(SignalBus, ANewListenerTakesThePlaceFreedLast) {
  // Adding twice counts once. After "-1 -2", listener 4 takes the place of 2 and 5 that of 1,
  // giving "543". Once all have left, the places start afresh, giving "45".
  for (const auto& [steps, order] : {std::pair{"", ""},
                                     {"+1 +1 -2", "1"},
                                     {"+1 +1 -1", ""},
                                     {"+1 +2 +3 -2 +4", "143"},
                                     {"+1 +2 +3 -1 -2 +4 +5", "543"},
                                     {"+1 +2 +3 -1 -2 -3 +4 +5", "45"}}) {
    bus = {};
    Change(steps);
    EXPECT_EQ(Deliver(), order) << steps;
  }
}

TEST_F(SignalBus, ChangesDuringADeliveryDoNotDisturbIt) {
  struct Case {
    const char* byTheFirst;
    const char* now;
    const char* next;
  };
  // A listener removed before its turn is skipped at once, and one added waits for the next
  // delivery, even if it was only removed and put back.
  for (const Case c : {Case{"-2", "13", "13"},
                       {"-1", "123", "23"},
                       {"+4 +5", "123", "12345"},
                       {"-3 +4", "12", "124"},
                       {"-2 +2", "13", "123"},
                       {"-1 -2 -3 +4 +5", "1", "45"}}) {
    bus = {};
    Change("+1 +2 +3");
    listeners[1].then = [&] { Change(c.byTheFirst); };
    EXPECT_EQ(Deliver(), c.now) << c.byTheFirst;
    EXPECT_EQ(Deliver(), c.next) << c.byTheFirst;
  }
}

TEST_F(SignalBus, DeliveriesNestAndAFailureReachesTheSender) {
  Change("+1 +2");
  listeners[1].then = [&] {
    Change("+3");
    bus.Notify(kTopic);
  };
  // The outer delivery calls 1, the nested one 1, 2 and the new 3, and the outer one ends with 2
  // alone.
  EXPECT_EQ(Deliver(), "11232");

  listeners[2].then = [] { throw std::runtime_error("broken"); };
  EXPECT_THROW(bus.Notify(kTopic), std::runtime_error);
  EXPECT_EQ(heard, "12");
}

TEST_F(SignalBus, ListenersReadThePayloadByItsType) {
  // A pointer parameter gets null for an absent or different payload; a reference parameter makes
  // the delivery throw.
  bus.AddObserver(kTopic, {&listeners[0], &Listener::Takes});
  EXPECT_EQ(Deliver(), "-");
  EXPECT_EQ(Deliver(Signals::CameraResizeSignal{}), "-");
  bus.AddObserver(kTopic, {&listeners[0], &Listener::Needs});
  EXPECT_EQ(Deliver(SetGateMoveSignal{.Value = 7}), "+7");
  EXPECT_THROW(Deliver(), std::logic_error);
}

TEST_F(SignalBus, ADeadListenerIsNotMistakenForTheNextAtItsAddress) {
  std::optional<Listener> listener;
  for (const bool listens : {true, false, true}) {
    // Each round builds a new listener at the same address. The second isn't registered and must
    // hear nothing, though the first one was.
    listener.emplace().heard = &heard;
    if (listens) bus.AddObserver(kTopic, {&*listener, &Listener::Hear});
    EXPECT_EQ(Deliver(), listens ? "?" : "");
  }
}

}  // namespace
