// The calendar clock (UTC milliseconds since 1970), behind an interface so that tests can set it.
#pragma once

#include <chrono>
#include <cstdint>

namespace TW::RH::Engine {

class IWallClock {
 public:
  virtual ~IWallClock() = default;
  [[nodiscard]] virtual int64_t NowMilliseconds() const = 0;
};

class SystemWallClock final : public IWallClock {
 public:
  [[nodiscard]] int64_t NowMilliseconds() const override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }
};

// Moves only when told: set to a moment, or advanced by the test loop with every frame.
class ManualWallClock final : public IWallClock {
 public:
  explicit ManualWallClock(int64_t nowMilliseconds = 0) : now_(nowMilliseconds) {}
  [[nodiscard]] int64_t NowMilliseconds() const override { return now_; }
  void Set(int64_t nowMilliseconds) { now_ = nowMilliseconds; }
  void AdvanceSeconds(double seconds) { now_ += static_cast<int64_t>(seconds * 1000.0 + (seconds >= 0 ? 0.5 : -0.5)); }

 private:
  int64_t now_;
};

}  // namespace TW::RH::Engine
