#pragma once

#include <cstdint>

namespace tessaly::bench {

// Number of heap allocations in this program so far: every form of global operator new, and on
// glibc the C allocation functions too (OpenCV allocates with malloc, bypassing operator new).
// Counted by replacement allocation functions of the bench program; any thread may read it.
std::uint64_t AllocationCount();
// The same, of the calling thread only.
std::uint64_t ThisThreadAllocationCount();

// Whether the C allocation functions are counted as well (not in sanitizer builds, whose
// run-time owns malloc).
bool CountsMalloc();

} // namespace tessaly::bench
