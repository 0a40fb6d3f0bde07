#include "CoreLogic/TimeManagement/LoadingTimer.h"

namespace TW::RH::CoreLogic::TimeManagement {

namespace {

struct Stopwatch {
  std::chrono::steady_clock::time_point started{};
  std::chrono::steady_clock::duration elapsed{};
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
  timer.started = std::chrono::steady_clock::now();
  timer.running = true;
}

Timestamp LoadingTimer::Stop() {
  Stopwatch& timer = Timer();
  if (timer.running) {
    timer.elapsed += std::chrono::steady_clock::now() - timer.started;
    timer.running = false;
  }
  return Timestamp(std::chrono::duration_cast<std::chrono::milliseconds>(timer.elapsed).count());
}

}  // namespace TW::RH::CoreLogic::TimeManagement
