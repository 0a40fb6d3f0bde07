// Frame timing as the frame loop publishes it: scaled and unscaled deltas, the fixed step, the time
// scale, game and real time, the frame count. All durations are in seconds.
#pragma once

#include <algorithm>
#include <cstdint>

namespace TW::RH::Engine {

class Time {
 public:
  // Game-time delta of the current frame: the unscaled delta times the time scale (0 while paused).
  [[nodiscard]] float DeltaTime() const { return static_cast<float>(unscaledDeltaTime_ * timeScale_); }
  // Wall-clock delta of the current frame, unaffected by the time scale.
  [[nodiscard]] float UnscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
  // The physics step. The game runs one fixed step per frame, so this is normally 1 / frame rate.
  [[nodiscard]] float FixedDeltaTime() const { return fixedDeltaTime_; }
  [[nodiscard]] float TimeScale() const { return timeScale_; }
  // Scaled seconds since start-up (stops while the time scale is 0).
  [[nodiscard]] double GameTime() const { return gameTime_; }
  // Unscaled seconds since start-up.
  [[nodiscard]] double RealtimeSinceStartup() const { return realTime_; }
  // Frames begun since start-up; the first frame is 1.
  [[nodiscard]] int64_t FrameCount() const { return frameCount_; }

  // A negative scale is treated as 0.
  void SetTimeScale(float scale) { timeScale_ = std::max(scale, 0.0f); }
  // Must be positive; non-positive values are ignored.
  void SetFixedDeltaTime(float seconds) {
    if (seconds > 0.0f) fixedDeltaTime_ = seconds;
  }

  // Advances the clocks by one frame of `unscaledSeconds` of wall time. Only the frame loop calls this.
  void BeginFrame(double unscaledSeconds) {
    unscaledDeltaTime_ = std::max(unscaledSeconds, 0.0);
    realTime_ += unscaledDeltaTime_;
    gameTime_ += unscaledDeltaTime_ * timeScale_;
    ++frameCount_;
  }

 private:
  double unscaledDeltaTime_ = 0.0;
  double realTime_ = 0.0;
  double gameTime_ = 0.0;
  float timeScale_ = 1.0f;
  float fixedDeltaTime_ = 1.0f / 60.0f;
  int64_t frameCount_ = 0;
};

}  // namespace TW::RH::Engine
