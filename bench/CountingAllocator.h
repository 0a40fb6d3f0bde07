// Counts every allocation of the benchmark program that includes it (in one file only), so that a
// benchmark can report those made during its measured steps.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>

// GCC cannot tell that the replaced operators below pair malloc with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

inline int64_t allocations = 0;

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
