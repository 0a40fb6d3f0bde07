// A wall clock that moves only when told: set to a moment, or advanced by the test loop with every frame.
#pragma once

#include <cstdint>

#include "Engine/WallClock.h"

namespace TW::RH::Engine {

class ManualWallClock final : public IWallClock {
 public:
  explicit ManualWallClock(int64_t nowMilliseconds = 0) : now_(nowMilliseconds) {}
  [[nodiscard]] int64_t NowMilliseconds() const override { return now_; }
  void Set(int64_t nowMilliseconds) { now_ = nowMilliseconds; }
  void AdvanceSeconds(double seconds) {
    now_ += static_cast<int64_t>(seconds * 1000.0 + (seconds >= 0 ? 0.5 : -0.5));
  }

 private:
  int64_t now_;
};

}  // namespace TW::RH::Engine
