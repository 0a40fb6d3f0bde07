// Which clock a wait, timer or tween runs on: game time follows the time scale (and stops at 0),
// real time does not.
#pragma once

#include "Engine/Time.h"

namespace TW::RH::Engine::Tasks {

enum class TimeKind { Game, Real };

// Deadlines are met when the clock is within this of them, so that frame-stepped clocks land on
// the intended frame (30 frames of 1/60 s make 0.5 s).
inline constexpr double kFrameTimeTolerance = 1e-6;

// Seconds since start-up on `clock`.
[[nodiscard]] inline double ClockNow(const Time& time, TimeKind clock) {
  return clock == TimeKind::Game ? time.GameTime() : time.RealtimeSinceStartup();
}

// This frame's delta on `clock`.
[[nodiscard]] inline double ClockDelta(const Time& time, TimeKind clock) {
  return clock == TimeKind::Game ? time.DeltaTime() : time.UnscaledDeltaTime();
}

}  // namespace TW::RH::Engine::Tasks
