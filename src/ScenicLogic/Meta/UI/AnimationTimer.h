// A countdown shown as an authored clip chosen by its length: each clip is a child of the clip player
// ("animation") named after it, shown alone while it plays; "container" is shown while a count plays.
//   {"type": "AnimationTimer", "animation": "Clips", "container": "",
//    "animationData": [{"TimerDuration": 3, "TimerAnimationClip": "Count3"}]}
// Callers pass durations under a minute and call ClearTimer when the wait ends or is abandoned.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::Engine {
class Log;
}
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}

namespace TW::RH::ScenicLogic::Meta::UI {

struct AnimationData {
  // Whole seconds.
  int32_t TimerDuration = 0;
  std::string TimerAnimationClip;
};

class AnimationTimer final : public Engine::Ui::WidgetOf<AnimationTimer>,
                             public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "AnimationTimer";
  AnimationTimer() = default;
  AnimationTimer(const AnimationTimer&) = default;

  void Read(const nlohmann::json& fields) override;
  // The scheduler instead of the application root's (tests).
  void Use(std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler) { scheduler_ = std::move(scheduler); }
  // The log, and the scheduler unless Use gave one.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Plays the clip of the duration's whole seconds and waits the duration in game time; without a clip
  // for it, logs "No timer animation for duration hh:mm:ss sec" and completes at once, showing nothing.
  Engine::Tasks::Task<void> AsyncSet(double seconds, Engine::Tasks::CancellationToken token = {});
  // Stops the clip and hides the container.
  void ClearTimer();
  // The clip playing now; empty when none.
  [[nodiscard]] const std::string& PlayingClip() const { return playing_; }
  [[nodiscard]] const std::vector<AnimationData>& Data() const { return data_; }

 private:
  [[nodiscard]] Engine::Ui::Element* At(const std::string& path) const;

  std::string animation_;
  std::string container_;
  std::vector<AnimationData> data_;
  Engine::Ui::Fresh<std::string> playing_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tasks::TaskScheduler>> scheduler_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Log>> log_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI
