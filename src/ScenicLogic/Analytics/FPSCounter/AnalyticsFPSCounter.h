// The frame-rate sampler of the analytics layer: current, average, lowest and highest frames per
// second and a count of slow frames (at least 0.0333 s), sampled every frame from 1 s after each
// `Start` (a stage load) until the next one.
#pragma once

#include <cstdint>

#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

namespace TW::RH::Engine {
class Time;
}
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}

namespace TW::RH::ScenicLogic::Analytics::FPSCounter {

class AnalyticsFPSCounter {
 public:
  static constexpr float kLagFrameSeconds = 0.0333f;
  static constexpr double kSampleDelaySeconds = 1.0;
  static constexpr int32_t kStartMin = 60;

  // `scheduler` and `time` must outlive the counter.
  AnalyticsFPSCounter(Engine::Tasks::TaskScheduler& scheduler, const Engine::Time& time)
      : scheduler_(scheduler), time_(time) {}
  ~AnalyticsFPSCounter() { Stop(); }
  AnalyticsFPSCounter(const AnalyticsFPSCounter&) = delete;
  AnalyticsFPSCounter& operator=(const AnalyticsFPSCounter&) = delete;

  // Restarts the lowest (60), highest (0), slow-frame count (0) and the average's base.
  void Start();
  void Stop();

  [[nodiscard]] int32_t FramesPerSec() const { return framesPerSec_; }
  [[nodiscard]] int32_t FramesPerSecAvg() const { return framesPerSecAvg_; }
  [[nodiscard]] int32_t FramesPerSecMin() const { return framesPerSecMin_; }
  [[nodiscard]] int32_t FramesPerSecMax() const { return framesPerSecMax_; }
  [[nodiscard]] int32_t LagCount() const { return lagCount_; }

 private:
  Engine::Tasks::Task<> Sample(Engine::Tasks::CancellationToken token);
  void TakeSample();

  Engine::Tasks::TaskScheduler& scheduler_;
  const Engine::Time& time_;
  Engine::Tasks::CancellationSource running_;
  double startRealTime_ = 0.0;
  int64_t startFrame_ = 0;
  int32_t framesPerSec_ = 0;
  int32_t framesPerSecAvg_ = 0;
  int32_t framesPerSecMin_ = kStartMin;
  int32_t framesPerSecMax_ = 0;
  int32_t lagCount_ = 0;
};

}  // namespace TW::RH::ScenicLogic::Analytics::FPSCounter
