#pragma once

#include <atomic>
#include <concepts>
#include <memory>
#include <stdexcept>

namespace engine {

/// The base of everything a `Ref` can point at.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { *alive_ = false; }

 private:
  template <class>
  friend class Ref;
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

/// A handle that reads as empty once its target is destroyed, and throws if it is used then.
/// `T` may be incomplete, or an interface of the target. Any thread may copy a `Ref`.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*> Ref(U& target)
      : target_(&target), alive_(static_cast<const Tracked&>(target).alive_) {}
  template <class U>
  requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*> Ref(U* target)
      : Ref(target ? Ref(*target) : Ref()) {}
  template <class U>
  requires(!std::same_as<U, T>) && std::convertible_to<U*, T*> Ref(const Ref<U>& other)
      : target_(other.Get()),
  alive_(other.alive_) {}

  /// The target, or null.
  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (!target) throw std::logic_error("use of an object that is missing or destroyed");
    return target;
  }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  template <class>
  friend class Ref;
  T* target_ = nullptr;
  std::shared_ptr<const std::atomic<bool>> alive_;
};

template <class T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(Ref<T>&) -> Ref<T>;
template <class T>
Ref(const Ref<T>&) -> Ref<T>;

}  // namespace engine
