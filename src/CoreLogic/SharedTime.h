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
  };

  // Milliseconds since 1970 UTC of the device clock, or GetTicks - diff in synchronised mode.
  [[nodiscard]] static int64_t GetTimestamp();
  [[nodiscard]] static int64_t GetTicks() { return SystemTimer::GetTimeMsSinceStartup(); }
  // The milliseconds since start-up wrapped to 32 bits, the default seed of the game's generators.
  [[nodiscard]] static int32_t GetTickCount() {
    return static_cast<int32_t>(static_cast<uint32_t>(GetTicks()));
  }
  static void SyncTime(int64_t sent, int64_t received) { diff_ = sent - received; }
  [[nodiscard]] static int64_t GetSyncedTimestamp() { return GetTicks() - diff_; }

  static bool UseSyncedTime;

 private:
  static int64_t diff_;
};

}  // namespace TW::RH::CoreLogic
