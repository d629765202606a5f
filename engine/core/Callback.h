#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/Recycler.h"

namespace engine {

template <class Signature>
class Callback;

/// A function to call later, as `std::function` is, but one that keeps the usual captures in itself and larger ones in
/// a recycled block: what is started and ended every frame then takes nothing from the heap.
template <class Result, class... Args>
class Callback<Result(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}  // NOLINT: as empty as a null `std::function`
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, Callback> && std::is_invocable_r_v<Result, F&, Args...>)
      Callback(F&& function) {  // NOLINT: converts as `std::function` does
    using Stored = std::decay_t<F>;
    if constexpr (std::is_constructible_v<bool, const Stored&>) {
      if (!function) return;
    }
    if constexpr (sizeof(Stored) <= kInline && alignof(Stored) <= alignof(std::max_align_t) &&
                  std::is_nothrow_move_constructible_v<Stored>) {
      ::new (static_cast<void*>(storage_)) Stored(std::forward<F>(function));
      table_ = &kInlineTable<Stored>;
    } else {
      void* block = Recycler::Take(sizeof(Stored));
      try {
        *reinterpret_cast<Stored**>(storage_) = ::new (block) Stored(std::forward<F>(function));
      } catch (...) {
        Recycler::Give(block, sizeof(Stored));
        throw;
      }
      table_ = &kOutsideTable<Stored>;
    }
  }
  Callback(Callback&& other) noexcept { TakeFrom(other); }
  Callback& operator=(Callback&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  Callback(const Callback&) = delete;
  Callback& operator=(const Callback&) = delete;
  ~Callback() { Reset(); }

  explicit operator bool() const { return table_ != nullptr; }
  /// Throws `std::bad_function_call` when empty.
  Result operator()(Args... args) const {
    if (!table_) throw std::bad_function_call();
    return table_->call(storage_, std::forward<Args>(args)...);
  }

 private:
  static constexpr std::size_t kInline = 48;
  struct Table {
    Result (*call)(const void* storage, Args&&... args);
    /// Moves from the second into the first, which holds nothing, and leaves the second to be destroyed.
    void (*move)(void* to, void* from) noexcept;
    void (*destroy)(void* storage) noexcept;
  };
  template <class Stored>
  static constexpr Table kInlineTable{
      [](const void* storage, Args&&... args) -> Result {
        return std::invoke(*const_cast<Stored*>(static_cast<const Stored*>(storage)), std::forward<Args>(args)...);
      },
      [](void* to, void* from) noexcept { ::new (to) Stored(std::move(*static_cast<Stored*>(from))); },
      [](void* storage) noexcept { static_cast<Stored*>(storage)->~Stored(); }};
  template <class Stored>
  static constexpr Table kOutsideTable{
      [](const void* storage, Args&&... args) -> Result {
        return std::invoke(**static_cast<Stored* const*>(storage), std::forward<Args>(args)...);
      },
      [](void* to, void* from) noexcept {
        *static_cast<Stored**>(to) = std::exchange(*static_cast<Stored**>(from), nullptr);
      },
      [](void* storage) noexcept {
        if (Stored* stored = *static_cast<Stored**>(storage)) {
          stored->~Stored();
          Recycler::Give(stored, sizeof(Stored));
        }
      }};

  void TakeFrom(Callback& other) noexcept {
    if (!other.table_) return;
    other.table_->move(storage_, other.storage_);
    table_ = std::exchange(other.table_, nullptr);
    table_->destroy(other.storage_);
  }
  void Reset() noexcept {
    if (const Table* table = std::exchange(table_, nullptr)) table->destroy(storage_);
  }

  alignas(std::max_align_t) mutable std::byte storage_[kInline];
  const Table* table_ = nullptr;
};

}  // namespace engine
