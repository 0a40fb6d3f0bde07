// The device's UTC clock, read directly (never shifted like the game clock) by the rules that measure how
// long the game was closed. Tests give it a source of their own.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>

#include "CoreLogic/TimeManagement/Timestamp.h"

namespace TW::RH::CoreLogic::TimeManagement {

class SystemClock {
 public:
  // The device clock.
  SystemClock() = default;
  // `source` gives milliseconds since 1970 UTC; it must not be empty.
  explicit SystemClock(std::function<int64_t()> source) : source_(std::move(source)) {}

  [[nodiscard]] Timestamp UtcNow() const {
    if (source_) return Timestamp(source_());
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return Timestamp(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
  }

 private:
  std::function<int64_t()> source_;
};

}  // namespace TW::RH::CoreLogic::TimeManagement
