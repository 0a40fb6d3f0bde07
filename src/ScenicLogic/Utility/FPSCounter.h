// Shows the frame rate: over the last half second of game time, the lowest and highest such rates and
// the average since the counter was enabled. Values restart each time it is enabled.
#pragma once

#include <optional>

#include "Engine/Component.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

namespace TW::RH::Engine {
class Time;
namespace Tasks {
class TaskScheduler;
}
namespace Ui {
class Text;
}
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Utility {

class FPSCounter : public Engine::Component {
 public:
  // Seconds of game time between samples.
  static constexpr float Frequency = 0.5f;

  // `time` and `scheduler` are the frame loop's and must outlive the component.
  FPSCounter(const Engine::Time& time, Engine::Tasks::TaskScheduler& scheduler)
      : time_(time), scheduler_(scheduler) {}

  // Set by the authors; each may be none, and must outlive the component.
  Engine::Ui::Text* fpsText = nullptr;
  Engine::Ui::Text* fpsMaxText = nullptr;
  Engine::Ui::Text* fpsMinText = nullptr;
  Engine::Ui::Text* fpsAverageText = nullptr;

  int FramesPerSec = 0;
  int FramesPerSecMin = 60;
  int FramesPerSecMax = 0;
  int FramesPerSecAvg = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Tasks::Task<> Sample(Engine::Tasks::CancellationToken token);

  const Engine::Time& time_;
  Engine::Tasks::TaskScheduler& scheduler_;
  double startTime_ = 0.0;
  int64_t startFrameCount_ = 0;
  std::optional<Engine::Tasks::CancellationSource> sampling_;
};

// Shows the rate of the last frame alone: the whole part of 1 / its game-time duration.
class FPSCounterSimple : public Engine::Component {
 public:
  explicit FPSCounterSimple(const Engine::Time& time) : time_(time) {}

  Engine::Ui::Text* fpsText = nullptr;

  void Update() override;

 private:
  const Engine::Time& time_;
};

}  // namespace TW::RH::ScenicLogic::Utility
