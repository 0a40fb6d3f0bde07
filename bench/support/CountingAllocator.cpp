// The global operator new and delete of the program whose benchmarks count their allocations: defined in
// this one file, as a program holds one replacement of each.
#include <cstdlib>
#include <new>

#include "CountingAllocator.h"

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
