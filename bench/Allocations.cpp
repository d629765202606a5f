/*
 * Replaces the global operator new and delete to count blocks, both for the calling thread and for
 * all threads together. Each form defined here goes through Take or Give, and standard forms left
 * out, such as the aligned nothrow new, fall back on these by default. Memory taken straight from
 * malloc is not counted.
 */
#include "bench/Allocations.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {
namespace {

// Plain counters with no constructor, so that they count from before anything else runs.
thread_local std::int64_t madeHere = 0;
// A block may be freed on another thread than the one that made it, so a single thread's live
// count can fall below zero.
thread_local std::int64_t freedHere = 0;
std::atomic<std::int64_t> madeAnywhere = 0;
std::atomic<std::int64_t> freedAnywhere = 0;

void* Take(std::size_t size, std::size_t alignment) {
  // malloc may return null for 0 bytes, which would look like a failure below.
  if (size == 0) size = 1;
  // Plain new passes 0 and so uses malloc. aligned_alloc gets a multiple of the alignment: 100
  // bytes at 64 become 128.
  void* block = alignment <= alignof(std::max_align_t)
                    ? std::malloc(size)
                    : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
  if (!block) throw std::bad_alloc();
  // Counted only once the block exists, so a failed request changes nothing.
  ++madeHere;
  madeAnywhere.fetch_add(1, std::memory_order_relaxed);
  return block;
}

void Give(void* block) noexcept {
  // Deleting null is legal and frees no block, so it must not count.
  if (!block) return;
  ++freedHere;
  freedAnywhere.fetch_add(1, std::memory_order_relaxed);
  std::free(block);
}

void* TakeOrNull(std::size_t size) noexcept {
  try {
    return Take(size, 0);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

Allocations CountAllocations() { return {madeHere, freedHere}; }
Allocations CountAllAllocations() {
  // The two loads are separate, so while other threads allocate they may not show the same moment.
  return {madeAnywhere.load(std::memory_order_relaxed), freedAnywhere.load(std::memory_order_relaxed)};
}

}  // namespace bench

void* operator new(std::size_t size) { return bench::Take(size, 0); }
void* operator new[](std::size_t size) { return bench::Take(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return bench::Take(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return bench::Take(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return bench::TakeOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return bench::TakeOrNull(size); }
void operator delete(void* block) noexcept { bench::Give(block); }
void operator delete[](void* block) noexcept { bench::Give(block); }
void operator delete(void* block, std::size_t) noexcept { bench::Give(block); }
void operator delete[](void* block, std::size_t) noexcept { bench::Give(block); }
// free takes blocks from malloc and aligned_alloc alike, so size and alignment can be dropped.
void operator delete(void* block, std::align_val_t) noexcept { bench::Give(block); }
void operator delete[](void* block, std::align_val_t) noexcept { bench::Give(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { bench::Give(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { bench::Give(block); }
