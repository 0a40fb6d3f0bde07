// The test loop's own wall clock, handed to a game host before the loop exists: with a seed, a played game
// reads the same calendar and time on every run.
#pragma once

#include <cstdint>

#include "EngineTesting/TestLoop.h"

namespace TW::RH::Tests {

class LoopClock final : public Engine::IWallClock {
 public:
  explicit LoopClock(int64_t startMilliseconds) : startMilliseconds_(startMilliseconds) {}
  [[nodiscard]] int64_t NowMilliseconds() const override {
    return loop != nullptr ? loop->WallClock().NowMilliseconds() : startMilliseconds_;
  }
  [[nodiscard]] int64_t StartMilliseconds() const { return startMilliseconds_; }

  Engine::TestLoop* loop = nullptr;

 private:
  int64_t startMilliseconds_;
};

}  // namespace TW::RH::Tests
