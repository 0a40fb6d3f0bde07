/*
 * Provides the default clocks and seed source, and chooses between calendar time and synchronised
 * time.
 */
#include "CoreLogic/SharedTime.h"

#include <chrono>

namespace TW::RH::CoreLogic {

namespace {

// The monotonic clock counts from the device's start (on Linux, since boot).
int64_t SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

int64_t UtcMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

std::function<int64_t()> SharedTime::SystemTimer::GetTimeMsSinceStartup = SteadyMilliseconds;
std::function<int64_t()> SharedTime::SystemTimer::GetUtcMilliseconds = UtcMilliseconds;
// GetTickCount reads GetTimeMsSinceStartup, so replacing that source changes the default seeds
// too.
std::function<int32_t()> SharedTime::SystemTimer::NewSeed = [] { return GetTickCount(); };
bool SharedTime::UseSyncedTime = false;
int64_t SharedTime::diff_ = 0;

// In synchronised mode SyncTime(400, 10000) stores a diff of -9600, and at tick 500 the result is
// 10100.
int64_t SharedTime::GetTimestamp() {
  if (UseSyncedTime) return GetSyncedTimestamp();
  return SystemTimer::GetUtcMilliseconds();
}

}  // namespace TW::RH::CoreLogic
