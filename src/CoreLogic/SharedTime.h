// The device clock behind the game clock, with an optional synchronised mode (nothing turns it on) and
// a replaceable steady millisecond source.
#pragma once

#include <cstdint>
#include <functional>

namespace TW::RH::CoreLogic {

class SharedTime {
 public:
  struct SystemTimer {
    // Milliseconds of a clock that never goes back; replaceable by the platform.
    static std::function<int64_t()> GetTimeMsSinceStartup;
    // Milliseconds since 1970 UTC of the device's calendar clock; replaceable, so that a run on an
    // injected clock reads no other.
    static std::function<int64_t()> GetUtcMilliseconds;
    // The seed of a new random generator: the tick count; replaceable, so that a seeded run draws the
    // seeds of its generators from a sequence of its own, however long its loads took.
    static std::function<int32_t()> NewSeed;
  };

  // Milliseconds since 1970 UTC of the device clock, or GetTicks - diff in synchronised mode.
  [[nodiscard]] static int64_t GetTimestamp();
  [[nodiscard]] static int64_t GetTicks() { return SystemTimer::GetTimeMsSinceStartup(); }
  // The milliseconds since start-up wrapped to 32 bits.
  [[nodiscard]] static int32_t GetTickCount() {
    return static_cast<int32_t>(static_cast<uint32_t>(GetTicks()));
  }
  // The seed every generator of the game starts from.
  [[nodiscard]] static int32_t NewSeed() { return SystemTimer::NewSeed(); }
  static void SyncTime(int64_t sent, int64_t received) { diff_ = sent - received; }
  [[nodiscard]] static int64_t GetSyncedTimestamp() { return GetTicks() - diff_; }

  static bool UseSyncedTime;

 private:
  static int64_t diff_;
};

}  // namespace TW::RH::CoreLogic
