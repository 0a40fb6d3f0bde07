#include "CoreLogic/TimeManagement/LoadingTimer.h"

#include <cstdint>

#include "CoreLogic/SharedTime.h"

namespace TW::RH::CoreLogic::TimeManagement {

namespace {

// On the device's steady milliseconds, so that a run on an injected clock measures that clock.
struct Stopwatch {
  int64_t started = 0;
  int64_t elapsed = 0;
  bool running = false;
};

Stopwatch& Timer() {
  static Stopwatch stopwatch;
  return stopwatch;
}

}  // namespace

void LoadingTimer::Start() {
  Stopwatch& timer = Timer();
  if (timer.running) return;
  // A new start measures a new launch (a second game host in one process starts again from zero).
  timer.started = SharedTime::GetTicks();
  timer.elapsed = 0;
  timer.running = true;
}

Timestamp LoadingTimer::Stop() {
  Stopwatch& timer = Timer();
  if (timer.running) {
    timer.elapsed = SharedTime::GetTicks() - timer.started;
    timer.running = false;
  }
  return Timestamp(timer.elapsed);
}

}  // namespace TW::RH::CoreLogic::TimeManagement
