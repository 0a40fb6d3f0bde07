// Where the frames of coroutine tasks live: per-thread free lists by size, so that a task started
// every frame (a spawn, a wait, a pool fetch) allocates nothing once the lists are warm.
//
// Frames are cut in classes of 64 bytes up to 2 KiB; a larger frame comes from the heap and goes back
// to it. A thread keeps at most 256 freed blocks per class and frees them when it ends. A frame may end
// on another thread than the one it began on: its block then joins that thread's lists. Under
// AddressSanitizer nothing is kept, so a use of a finished task's frame is still caught.
#pragma once

#include <cstddef>

namespace TW::RH::Engine::Tasks::Detail {

// A block of at least `size` bytes, aligned as ::operator new aligns.
[[nodiscard]] void* AllocateFrame(std::size_t size);
// Gives back a block from AllocateFrame with the same `size`.
void FreeFrame(void* frame, std::size_t size) noexcept;

// Whether this build keeps freed frames at all (not under AddressSanitizer).
[[nodiscard]] bool PoolsFrames();
// The freed blocks this thread keeps for reuse, over all classes.
[[nodiscard]] std::size_t KeptFrames();

}  // namespace TW::RH::Engine::Tasks::Detail
