// The loop shared by the short-lived creatures that fight for the hero: for its duration the pet looks
// for the closest living enemy within its range, turns toward it (at `rotationSpeed` degrees per second,
// the turn starting on the next frame), and attacks at most once every `AttackSpeed` seconds; between
// volleys it waits only the time left to the next one. With no enemy in range it looks again every
// `AttackSpeed` seconds. At the end of its duration its callback runs (once) and it returns to its pool.
#pragma once

#include <functional>
#include <optional>

#include "Common/Math/Vector.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EEController.h"

namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}
namespace TW::RH::Engine::Tween {
class TweenManager;
}

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

class PetEEController : public EEController {
 public:
  // Seconds between two volleys.
  static constexpr float AttackSpeed = 1.72f;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Starts the loop for the duration given at Init.
  void Play() override;
  // Runs and drops a callback left from the last use, stops the turn and the loop.
  void ResetValue() override;

  // Seconds a turn from `fromYaw` to `toYaw` takes at `degreesPerSecond`: |rem(to - from, 180)| / speed,
  // the remainder keeping the sign of the difference.
  [[nodiscard]] static float TurnTime(float fromYaw, float toYaw, float degreesPerSecond);
  // Seconds to wait after a check that found `sinceLastVolley` seconds since the last volley.
  [[nodiscard]] static float WaitBeforeNextCheck(bool isPlaying, float sinceLastVolley);

  [[nodiscard]] bool IsPlaying() const { return isPlaying_; }
  [[nodiscard]] float RotationSpeed() const { return rotationSpeed_; }

 protected:
  // Keeps the use's duration, range and end callback.
  void Setup(float duration, float range, std::function<void()> callback);
  // Aim, wait and attack once more.
  void DoBehavior();
  // Where the pet looks from.
  [[nodiscard]] virtual Vector3 EmitterPoint() = 0;
  // The pet aims at `enemy`, standing at `position`.
  virtual void SetTarget(Characters::CharacterController& enemy, const Vector3& position) = 0;
  // One attack; the attack calls DoBehavior when it is over (or ends the loop).
  virtual void Attack() = 0;
  // Finds the closest living enemy in range and turns toward it; `callback` (may be empty) runs when
  // the turn ends, or at once when there is no enemy.
  void UpdateTarget(std::function<void()> callback);
  void KillRotation();
  [[nodiscard]] Engine::Tasks::CancellationToken UseToken() const { return use_.Token(); }
  [[nodiscard]] Engine::Tasks::TaskScheduler* Scheduler() const { return scheduler_.get(); }

  float rotationSpeed_ = 360.0f;

 private:
  void UpdateTargetFinish();
  void End();
  Engine::Tasks::Task<> TurnAsync(float yaw, float seconds, std::function<void()> callback,
                                  Engine::Tasks::CancellationToken token);
  [[nodiscard]] double Now() const;

  bool isPlaying_ = true;
  float duration_ = 0.0f;
  float range_ = 0.0f;
  std::function<void()> callback_;
  double lastShootTime_ = 0.0;
  Engine::Tween::Tween rotationTween_;
  Engine::Tasks::CancellationSource use_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
};

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
