// Counts every allocation of the benchmark program built with support/CountingAllocator.cpp, so that a
// benchmark can report those made during its measured steps.
#pragma once

#include <cstdint>

inline int64_t allocations = 0;
