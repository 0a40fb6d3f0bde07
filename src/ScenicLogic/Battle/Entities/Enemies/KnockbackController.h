// Pushes an enemy's body along a direction for a distance at a fixed speed, one physics move per step,
// and never through the stage's walls: a step that would carry the body into a wall it cannot pass (the
// obstacle and frame layers its own layer meets) is cut short at the wall on that axis, so a push slides
// along a wall and stops against it. One per enemy life.
#pragma once

#include "Common/Math/Vector.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/Time.h"
#include "Engine/Timers/TimerService.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

class EnemyBehaviorData;

class KnockbackController {
 public:
  // Units per second.
  static constexpr float Speed = 10.0f;
  // How far a cut step stays off the wall, in units. More than the physics' own shape skin (0.01): a
  // body that close counts as touching the wall, and a cast from there would not meet it.
  static constexpr float WallSkin = 0.02f;

  // Both must outlive the controller.
  KnockbackController(Engine::Timers::TimerService& timers, const Engine::Time& time)
      : timers_(timers), time_(time) {}
  KnockbackController(const KnockbackController&) = delete;
  KnockbackController& operator=(const KnockbackController&) = delete;
  ~KnockbackController() { Clear(); }

  // The blackboard whose body is pushed; it must outlive the pushes.
  void Inject(EnemyBehaviorData* data) { data_ = data; }
  // Replaces a running push. Lasts distance / Speed seconds of game time; a push shorter than one
  // physics step does nothing.
  void Play(const Vector3& direction, float distance);
  // Ends the push at once.
  void Clear();
  // One push step of `deltaTime` seconds.
  void OnTick(float deltaTime);
  // `step` without the parts that would enter a wall.
  [[nodiscard]] Vector3 FixDirection(Vector3 step) const;

  [[nodiscard]] bool IsPlaying() const { return disposables_.Count() > 0; }

 private:
  Engine::Timers::TimerService& timers_;
  const Engine::Time& time_;
  Vector3 direction_{0.0f};
  EnemyBehaviorData* data_ = nullptr;
  TW::RH::Common::Reactive::CompositeDisposable disposables_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
