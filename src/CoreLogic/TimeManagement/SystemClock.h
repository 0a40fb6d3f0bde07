// The device's UTC clock, read directly (never shifted like the game clock) by the rules that measure how
// long the game was closed. Tests give it a source of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "CoreLogic/SharedTime.h"
#include "CoreLogic/TimeManagement/Timestamp.h"

namespace TW::RH::CoreLogic::TimeManagement {

class SystemClock {
 public:
  // The device clock (SharedTime's calendar source).
  SystemClock() = default;
  // `source` gives milliseconds since 1970 UTC; it must not be empty.
  explicit SystemClock(std::function<int64_t()> source) : source_(std::move(source)) {}

  [[nodiscard]] Timestamp UtcNow() const {
    return Timestamp(source_ ? source_() : SharedTime::SystemTimer::GetUtcMilliseconds());
  }

 private:
  std::function<int64_t()> source_;
};

}  // namespace TW::RH::CoreLogic::TimeManagement
