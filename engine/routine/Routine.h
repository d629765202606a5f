#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Callback.h"

namespace engine {

struct RoutineState;

/// A timed sequence: a coroutine that awaits the waits below, or another `Routine`. It does nothing until it is given
/// to `Component::StartRoutine`. It takes its parameters by value, and is never a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
  };
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    static void* operator new(std::size_t bytes) { return Recycler::Take(bytes); }
    static void operator delete(void* frame, std::size_t bytes) noexcept { Recycler::Give(frame, bytes); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() { Free(); }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend class RoutineRunner;
  explicit Routine(Handle handle) : handle_(handle) {}
  void Free();
  Handle handle_;
};

/// What a routine can wait for; made by the functions below.
class Wait {
 public:
  enum class Kind { Seconds, UnscaledSeconds, EndOfFrame, Condition };

  Wait(Kind kind, float seconds, Callback<bool()> condition = {})
      : kind_(kind), seconds_(seconds), condition_(std::move(condition)) {}
  bool await_ready() const { return condition_ && condition_(); }
  void await_suspend(Routine::Handle waiter);
  void await_resume() const {}

 private:
  friend class RoutineRunner;
  Kind kind_;
  float seconds_;
  Callback<bool()> condition_;
};

/// Scaled game time, and at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait UnscaledSeconds(float seconds) { return {Wait::Kind::UnscaledSeconds, seconds}; }
inline Wait NextFrame() { return UnscaledSeconds(0); }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }

/// Asks at once, and then once a frame.
template <class Condition>
Wait Until(Condition condition) {
  static_assert(std::is_trivially_destructible_v<Condition>,
                "GCC 12 destroys a lambda in a co_await twice: capture by reference or `this`");
  return {Wait::Kind::Condition, 0, condition};
}

/// Stops a started routine. It is safe to keep and use after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  void Stop();
  bool IsRunning() const;

 private:
  std::weak_ptr<RoutineState> state_;
};

/// Starts a routine of the application itself: it outlives scenes and ends with the run.
RoutineHandle StartAppRoutine(Routine routine);

}  // namespace engine
