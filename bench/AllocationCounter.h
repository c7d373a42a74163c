// Counts heap allocations made by the benchmark program (operator new is
// replaced in AllocationCounter.cpp), so a benchmark can report how many
// allocations one iteration made.
#pragma once

#include <cstddef>

namespace brindo::bench {

[[nodiscard]] std::size_t AllocationCount();

} // namespace brindo::bench
