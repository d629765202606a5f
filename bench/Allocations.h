#pragma once

#include <cstdint>

namespace bench {

/// What the global allocator has done. The bench replaces `operator new` and `delete` to count.
struct Allocations {
  std::int64_t made = 0;
  std::int64_t freed = 0;

  std::int64_t Live() const { return made - freed; }
  Allocations operator-(const Allocations& before) const { return {made - before.made, freed - before.freed}; }
};

/// The calling thread's counts so far.
Allocations CountAllocations();
/// Every thread's.
Allocations CountAllAllocations();

}  // namespace bench
