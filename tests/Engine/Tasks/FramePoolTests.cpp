/*
 * Checks how coroutine frame memory is recycled: freed blocks go to lists that belong to the
 * freeing thread, sorted by size class, and serve later requests of that class. Tests that count
 * kept blocks run on a new thread, where KeptFrames starts at zero whatever ran before. Reuse is
 * proved by comparing addresses. The last tests tie this to real tasks and to builds where pooling
 * is off.
 */
#include "Engine/Tasks/FramePool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <thread>
#include <vector>

#include "Engine/Tasks/TaskScheduler.h"

namespace TW::RH::Engine::Tasks {
namespace {

using Detail::AllocateFrame;
using Detail::FreeFrame;
using Detail::KeptFrames;

// Runs `body` on a thread of its own, whose lists start empty and are freed when it ends.
template <class F>
void OnFreshThread(F body) {
  std::thread thread(body);
  thread.join();
}

class FramePoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Detail::PoolsFrames()) GTEST_SKIP() << "frames go to the heap in this build";
  }
};

TEST_F(FramePoolTest, AFreedBlockServesEverySizeOfItsClassAndNoOther) {
  struct Case {
    std::size_t freed;
    std::size_t asked;
    bool reused;
  };
  // The rows sit on borders that are multiples of 64. 65 and 128 share a class, so the block comes
  // back; 64 and 65 do not, so the second request must get other memory.
  const Case cases[] = {
      {1, 64, true},     {64, 1, true},    {65, 128, true},    {128, 65, true},     {64, 65, false},
      {128, 129, false}, {129, 64, false}, {2048, 1985, true}, {1985, 1984, false},
  };
  for (const Case& c : cases) {
    void* freed = AllocateFrame(c.freed);
    FreeFrame(freed, c.freed);
    void* asked = AllocateFrame(c.asked);
    EXPECT_EQ(asked == freed, c.reused) << c.freed << " then " << c.asked;
    FreeFrame(asked, c.asked);
  }
}

TEST_F(FramePoolTest, FramesOverTheBiggestClassGoBackToTheHeap) {
  OnFreshThread([] {
    for (const std::size_t size : {std::size_t{2049}, std::size_t{4096}, std::size_t{100000}}) {
      FreeFrame(AllocateFrame(size), size);
      EXPECT_EQ(KeptFrames(), 0u) << size;
    }
    // 2048 is the last size that is kept, one byte below the first row above.
    FreeFrame(AllocateFrame(2048), 2048);
    EXPECT_EQ(KeptFrames(), 1u);
  });
}

TEST_F(FramePoolTest, ABurstKeepsAtMost256BlocksOfAClass) {
  OnFreshThread([] {
    std::vector<void*> burst;
    for (int i = 0; i < 300; ++i) burst.push_back(AllocateFrame(500));
    // All 300 blocks are live before the first is freed, so none is reused in between. The list
    // fills at 256 and the other 44 are not kept.
    for (void* frame : burst) FreeFrame(frame, 500);
    EXPECT_EQ(KeptFrames(), 256u);
    // Another class has its own room.
    FreeFrame(AllocateFrame(100), 100);
    EXPECT_EQ(KeptFrames(), 257u);
  });
}

TEST_F(FramePoolTest, ABlockFreedOnAnotherThreadJoinsThatThreadsLists) {
  void* frame = AllocateFrame(300);
  // Counted after the allocation, which may itself have taken a block from this thread's list.
  const std::size_t keptHere = KeptFrames();
  OnFreshThread([frame] {
    FreeFrame(frame, 300);
    EXPECT_EQ(KeptFrames(), 1u);
    // Getting the same address back shows that the block really sits in this thread's list and is
    // not merely counted.
    void* again = AllocateFrame(300);
    EXPECT_EQ(again, frame);
    FreeFrame(again, 300);
  });
  EXPECT_EQ(KeptFrames(), keptHere);
}

TEST_F(FramePoolTest, AFinishedTaskLeavesItsFrameToTheNextOne) {
  OnFreshThread([] {
    Time time;
    TaskScheduler scheduler(time);
    const auto waitOneFrame = [&scheduler]() -> Task<> { co_await scheduler.NextFrame(); };
    Forget(waitOneFrame());
    // The suspended task still occupies its frame, so nothing has come back yet.
    EXPECT_EQ(KeptFrames(), 0u);
    time.BeginFrame(1.0 / 60.0);
    scheduler.RunPhase(FramePhase::Update, time);
    EXPECT_EQ(KeptFrames(), 1u);
    Forget(waitOneFrame());
    // The second task took the kept block, which brings the count from 1 back to 0.
    EXPECT_EQ(KeptFrames(), 0u);
    time.BeginFrame(1.0 / 60.0);
    scheduler.RunPhase(FramePhase::Update, time);
    EXPECT_EQ(KeptFrames(), 1u);
  });
}

// Stands outside the fixture, whose SetUp would skip it in the one build where it has something to
// check.
TEST(FramePoolUnpooledTest, UnderTheSanitizerEveryFrameGoesBackToTheHeap) {
  if (Detail::PoolsFrames()) GTEST_SKIP() << "frames are pooled in this build";
  OnFreshThread([] {
    FreeFrame(AllocateFrame(100), 100);
    EXPECT_EQ(KeptFrames(), 0u);
  });
}

}  // namespace
}  // namespace TW::RH::Engine::Tasks
