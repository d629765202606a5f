#pragma once

#include <cstddef>
#include <memory>

namespace engine {

/// Small blocks that are given back are kept for the next of the same size, so that what a frame starts and ends, such
/// as tweens and routines, costs the heap nothing once the game has run for a while. Any thread may use it.
namespace Recycler {

/// Blocks larger than this come from the heap and go back to it.
inline constexpr std::size_t kLargestBlock = 1024;

void* Take(std::size_t bytes);
/// `bytes` as given to `Take`.
void Give(void* block, std::size_t bytes) noexcept;

/// For `std::allocate_shared` and the containers.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  explicit Allocator(const Allocator<U>&) {}
  T* allocate(std::size_t count) { return static_cast<T*>(Take(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { Give(block, count * sizeof(T)); }
  template <class U>
  bool operator==(const Allocator<U>&) const {
    return true;
  }
};

template <class T, class... Args>
std::shared_ptr<T> MakeShared(Args&&... args) {
  return std::allocate_shared<T>(Allocator<T>(), std::forward<Args>(args)...);
}

}  // namespace Recycler

}  // namespace engine
