/*
 * Runs the search, turn and attack cycle as a chain of callbacks instead of a per-frame update.
 * DoBehavior calls UpdateTarget, which leads to UpdateTargetFinish; that either calls the
 * subclass's Attack, expected to call DoBehavior again, or sets a timer that does. isPlaying_
 * carries the result of the last search into that choice. Setup must come before Play, which reads
 * the stored duration.
 */
#include "ScenicLogic/Battle/EnvironmentEffect/PetEEController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "CoreLogic/Characters/ICharacter.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/Player/PlayerCompanions.h"
#include "ScenicLogic/Common/Yaw.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

void PetEEController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  EEController::InjectServices(provider);
  scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

float PetEEController::TurnTime(float fromYaw, float toYaw, float degreesPerSecond) {
  if (degreesPerSecond <= 0.0f) return 0.0f;
  // From 0 to 90 degrees at 360 per second takes 0.25 s. A difference of 270 leaves a remainder of
  // 90 and takes the same time.
  return std::fabs(std::fmod(toYaw - fromYaw, 180.0f)) / degreesPerSecond;
}

float PetEEController::WaitBeforeNextCheck(bool isPlaying, float sinceLastVolley) {
  if (!isPlaying) return AttackSpeed;
  // A check 0.5 s after a volley waits 1.22 s, so it falls due just when the next attack is
  // allowed.
  return std::max(0.0f, AttackSpeed - sinceLastVolley);
}

void PetEEController::Setup(float duration, float range, std::function<void()> callback) {
  callback_ = std::move(callback);
  duration_ = duration;
  range_ = range;
}

void PetEEController::Play() {
  isPlaying_ = true;
  // The end timer runs beside the loop, so the use ends on time even if an attack never calls
  // DoBehavior again.
  if (timers_) disposables_.Add(timers_->After(duration_, Engine::Tasks::TimeKind::Game, [this] { End(); }));
  DoBehavior();
}

void PetEEController::DoBehavior() {
  UpdateTarget([this] { UpdateTargetFinish(); });
}

void PetEEController::UpdateTarget(std::function<void()> callback) {
  const Vector3 from = EmitterPoint();
  auto* enemies = GetWorld().FindObjectOfType<Player::IEnemiesManager>(true);
  Characters::CharacterController* enemy =
      enemies != nullptr ? enemies->GetClosestEnemy(from, range_) : nullptr;
  const CoreLogic::Characters::ICharacter* model = enemy != nullptr ? enemy->Model() : nullptr;
  const bool alive =
      model != nullptr && model->BaseHealthCharacteristic() && model->BaseHealthCharacteristic()->IsAlive();
  // An enemy without a model or health, or one no longer alive, counts as none. The callback still
  // runs, because UpdateTargetFinish has to schedule the next look.
  if (!alive) {
    isPlaying_ = false;
    if (callback) callback();
    return;
  }
  isPlaying_ = true;
  const Vector3 target = enemy->GetTransform().Position();
  SetTarget(*enemy, target);
  // The direction is measured from the emitter, while the rotation compared and turned is that of
  // the pet itself.
  const float yaw = Common::Yaw::Of(target - EmitterPoint());
  const float own = Engine::ToEulerAngles(GetTransform().Rotation()).y;
  const float seconds = TurnTime(own, yaw, rotationSpeed_);
  // The turn starts on the next frame, on the main thread.
  if (!scheduler_) {
    if (callback) callback();
    return;
  }
  Engine::Tasks::Forget(TurnAsync(yaw, seconds, std::move(callback), use_.Token()));
}

Engine::Tasks::Task<> PetEEController::TurnAsync(float yaw, float seconds, std::function<void()> callback,
                                                 Engine::Tasks::CancellationToken token) {
  try {
    co_await scheduler_->NextFrame(token);
  } catch (const Engine::Tasks::TaskCanceled&) {
    // A use cancelled before the next frame drops the callback, so the old loop ends here.
    co_return;
  }
  // Ends an earlier turn first, so that two tweens never drive the same rotation.
  KillRotation();
  if (!tweens_) {
    GetTransform().SetRotation(Common::Yaw::Rotation(yaw));
    if (callback) callback();
    co_return;
  }
  rotationTween_ = Engine::Tween::Rotate(*tweens_, GetTransform(), Vector3(0.0f, yaw, 0.0f), seconds);
  rotationTween_.SetEase(Engine::Tween::Ease::Linear).SetLink(token);
  if (callback) rotationTween_.OnComplete(std::move(callback));
}

void PetEEController::UpdateTargetFinish() {
  const double now = Now();
  // Subtracted as doubles and narrowed afterwards, so a large game time costs the short interval
  // no precision.
  const auto sinceLastVolley = static_cast<float>(now - lastShootTime_);
  if (isPlaying_ && sinceLastVolley >= AttackSpeed) {
    // Stamped before the attack starts, so the interval runs from one volley's start to the next
    // one's.
    lastShootTime_ = now;
    Attack();
    return;
  }
  if (!timers_) return;
  disposables_.Add(timers_->After(WaitBeforeNextCheck(isPlaying_, sinceLastVolley),
                                  Engine::Tasks::TimeKind::Game, [this] { DoBehavior(); }));
}

void PetEEController::End() {
  isPlaying_ = false;
  // The member is emptied before the call, so a later ResetValue finds nothing left and the
  // callback can't run twice.
  if (auto callback = std::exchange(callback_, nullptr)) callback();
  ReturnToPool();
}

void PetEEController::KillRotation() {
  rotationTween_.Kill(false);
  rotationTween_ = {};
}

void PetEEController::ResetValue() {
  EEController::ResetValue();
  if (auto callback = std::exchange(callback_, nullptr)) callback();
  KillRotation();
  use_.Cancel();
  // A cancelled source stays cancelled, so the next use needs a new one for its tokens.
  use_ = Engine::Tasks::CancellationSource();
}

double PetEEController::Now() const {
  return GetWorld().GetTime().GameTime();
}

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
