// Measures how long the application took from launch to its first loaded stage.
#pragma once

#include "CoreLogic/TimeManagement/Timestamp.h"

namespace TW::RH::CoreLogic::TimeManagement {

class LoadingTimer {
 public:
  // Starts measuring from zero; no effect while it runs.
  static void Start();
  // Stops the stopwatch and returns the elapsed time; once stopped, later calls return the same value.
  [[nodiscard]] static Timestamp Stop();
};

}  // namespace TW::RH::CoreLogic::TimeManagement
