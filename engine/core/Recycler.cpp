#include "engine/core/Recycler.h"

#include <array>
#include <mutex>
#include <new>

namespace engine::Recycler {
namespace {

constexpr std::size_t kStep = alignof(std::max_align_t);
constexpr std::size_t kClasses = kLargestBlock / kStep;

/// A block on a free list holds the next one.
struct FreeBlock {
  FreeBlock* next;
};

/// The free lists by size. They are never emptied: a block given back after the run ends must still be welcome, and
/// what is kept is no more than the most that was ever in use at once.
struct Lists {
  std::mutex mutex;
  std::array<FreeBlock*, kClasses> heads{};
};

Lists& TheLists() {
  static Lists* lists = new Lists;
  return *lists;
}

std::size_t ClassOf(std::size_t bytes) { return (std::max<std::size_t>(bytes, 1) + kStep - 1) / kStep - 1; }

}  // namespace

void* Take(std::size_t bytes) {
  if (bytes > kLargestBlock) return ::operator new(bytes);
  const std::size_t size = ClassOf(bytes);
  Lists& lists = TheLists();
  {
    const std::scoped_lock lock(lists.mutex);
    if (FreeBlock* block = lists.heads[size]) {
      lists.heads[size] = block->next;
      return block;
    }
  }
  return ::operator new((size + 1) * kStep);
}

void Give(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (bytes > kLargestBlock) return ::operator delete(block);
  const std::size_t size = ClassOf(bytes);
  Lists& lists = TheLists();
  const std::scoped_lock lock(lists.mutex);
  lists.heads[size] = new (block) FreeBlock{lists.heads[size]};
}

}  // namespace engine::Recycler
