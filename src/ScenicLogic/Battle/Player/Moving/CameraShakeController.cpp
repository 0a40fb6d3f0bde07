/*
 * Turns each shake event into one tween sequence that rolls the node through the configured
 * offsets and back to its starting angles. Start subscribes the handler and OnDestroy removes it,
 * then ends the sequence and the cooldown timer. The flag raised with a shake and lowered by that
 * timer decides whether the next event is dropped.
 */
#include "ScenicLogic/Battle/Player/Moving/CameraShakeController.h"

#include <cmath>

#include "Engine/Transform.h"
#include "Engine/Tween/TransformTweens.h"

namespace TW::RH::ScenicLogic::Battle::Player::Moving {

void CameraShakeController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  timers_ = provider.GetService<Engine::Timers::TimerService>();
}

void CameraShakeController::Start() {
  if (eventManager_) eventManager_->SubscribeTo<&CameraShakeController::OnBattleShakeCameraEvent>(this);
}

void CameraShakeController::OnDestroy() {
  if (eventManager_) eventManager_->UnSubscribeFrom<&CameraShakeController::OnBattleShakeCameraEvent>(this);
  // Both the sequence and the timer callback, which captures this, must end before the object goes
  // away.
  sequence_.Kill(false);
  disposable_.Dispose();
}

void CameraShakeController::OnBattleShakeCameraEvent(const BattleShakeCameraEvent&) {
  if (isCoolDown_ || !tweens_ || !timers_) return;
  sequence_.Kill(false);
  float total = 0.0f;
  float previous = 0.0f;
  for (const float offset : offsets) {
    total += std::abs(offset - previous);
    previous = offset;
  }
  // The way back to zero counts too: offsets 1, -1, 0.5, -0.5 give 1 + 2 + 1.5 + 1 + 0.5 = 6
  // degrees.
  total += std::abs(previous);
  // With no offsets, or only zeros, the shares below would divide by zero; returning here also
  // leaves the cooldown unstarted.
  if (total <= 0.0f) return;

  Engine::Transform& node = GetTransform();
  const Vector3 base = node.LocalEulerAngles();
  sequence_ = tweens_->CreateSequence();
  previous = 0.0f;
  for (const float offset : offsets) {
    // Each leg gets time in proportion to its angle, so the roll rate is constant: 2 of 6 degrees
    // takes a third of Duration, about 0.067 s.
    sequence_.Append(Engine::Tween::LocalRotate(*tweens_, node, Vector3(base.x, base.y, base.z + offset),
                                                std::abs(offset - previous) / total * Duration));
    previous = offset;
  }
  sequence_.Append(Engine::Tween::LocalRotate(*tweens_, node, base, std::abs(previous) / total * Duration));

  isCoolDown_ = true;
  disposable_.Dispose();
  disposable_ = timers_->After(Cooldown, Engine::Tasks::TimeKind::Game, [this] { isCoolDown_ = false; });
}

}  // namespace TW::RH::ScenicLogic::Battle::Player::Moving
