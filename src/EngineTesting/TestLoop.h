// `TestLoop` drives the frame loop in tests and benchmarks: frames of a fixed length, a wall clock the
// test sets, and no sleeping, so time-dependent code (tasks, timers, tweens, delays) runs the same on
// every machine. Tests never wait for real time; they step this loop.
//
//   Engine::World world;
//   Engine::TestLoop loop(world);   // 60 frames a second of game time
//   loop.Advance(2.0);              // two seconds: 120 frames, at once
#pragma once

#include <cstdint>

#include "Engine/FrameLoop.h"
#include "EngineTesting/ManualWallClock.h"

namespace TW::RH::Engine {

// Every frame lasts the fixed delta unless told otherwise, and the wall clock is whatever the test sets.
class TestLoop : public FrameLoop {
 public:
  // `frameSeconds` is also the fixed step.
  explicit TestLoop(World& world, double frameSeconds = 1.0 / 60.0, int64_t wallClockMilliseconds = 0)
      : FrameLoop(world), frameSeconds_(frameSeconds), wallClock_(wallClockMilliseconds) {
    GetTime().SetFixedDeltaTime(static_cast<float>(frameSeconds));
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) StepWith(frameSeconds_);
  }
  // Runs frames until at least `seconds` of wall time have passed (at least one frame).
  void Advance(double seconds) {
    int frames = 0;
    do {
      StepWith(frameSeconds_);
      ++frames;
    } while (frames * frameSeconds_ < seconds - 1e-9);
  }
  // The next frame lasts `seconds` (a hitch); the wall clock moves with it.
  void StepWith(double seconds) {
    wallClock_.AdvanceSeconds(seconds);
    RunFrame(seconds);
  }
  [[nodiscard]] double FrameSeconds() const { return frameSeconds_; }
  // Frames advance it by their length; set it to jump (the frame time does not jump with it).
  [[nodiscard]] ManualWallClock& WallClock() { return wallClock_; }

 private:
  double frameSeconds_;
  ManualWallClock wallClock_;
};

}  // namespace TW::RH::Engine
