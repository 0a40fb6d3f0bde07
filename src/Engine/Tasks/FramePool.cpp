#include "Engine/Tasks/FramePool.h"

#include <array>
#include <new>

// Under AddressSanitizer every frame goes to the heap, so a use after a task ended is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define RH_POOL_FRAMES 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RH_POOL_FRAMES 0
#endif
#endif
#ifndef RH_POOL_FRAMES
#define RH_POOL_FRAMES 1
#endif

namespace TW::RH::Engine::Tasks::Detail {
namespace {

constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB; larger ones are rare and go to the heap
// A burst of tasks (a stage load) must not pin its peak for ever.
constexpr std::size_t kKeptPerClass = 256;

struct FreeBlock {
  FreeBlock* next;
};

// Trivially destructible, so they stay usable while other thread-local and static objects are torn down.
thread_local std::array<FreeBlock*, kClasses> heads{};
thread_local std::array<std::size_t, kClasses> counts{};
thread_local bool drained = false;

// Frees the kept blocks when the thread ends; frames freed after that go straight to the heap.
struct Drain {
  ~Drain() {
    drained = true;
    for (std::size_t c = 0; c < kClasses; ++c) {
      while (FreeBlock* block = heads[c]) {
        heads[c] = block->next;
        ::operator delete(block);
      }
      counts[c] = 0;
    }
  }
};
thread_local Drain drain;

// The class index of a size, or kClasses when it is not pooled.
std::size_t ClassOf(std::size_t size) {
  if (!RH_POOL_FRAMES || size == 0) return kClasses;
  const std::size_t c = (size - 1) / kStep;
  return c < kClasses ? c : kClasses;
}

}  // namespace

void* AllocateFrame(std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (c == kClasses) return ::operator new(size);
  if (FreeBlock* block = heads[c]) {
    heads[c] = block->next;
    --counts[c];
    return block;
  }
  (void)&drain;  // makes sure the thread drains its lists when it ends
  return ::operator new((c + 1) * kStep);
}

void FreeFrame(void* frame, std::size_t size) noexcept {
  const std::size_t c = ClassOf(size);
  if (c == kClasses || drained || counts[c] >= kKeptPerClass) {
    ::operator delete(frame);
    return;
  }
  heads[c] = new (frame) FreeBlock{heads[c]};
  ++counts[c];
}

bool PoolsFrames() {
  return RH_POOL_FRAMES != 0;
}

std::size_t KeptFrames() {
  std::size_t kept = 0;
  for (const std::size_t count : counts) kept += count;
  return kept;
}

}  // namespace TW::RH::Engine::Tasks::Detail
