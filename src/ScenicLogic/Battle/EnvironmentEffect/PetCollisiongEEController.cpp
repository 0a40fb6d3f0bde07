/*
 * Supplies the aiming point, the target and the contact strike that the loop in PetEEController
 * asks for. Each Attack starts a coroutine that triggers the animation, spawns the strike, waits
 * as long as it lasts and then calls DoBehavior, which starts the next round. The wait carries the
 * token of the current use, so a reset ends the coroutine without another round.
 */
#include "ScenicLogic/Battle/EnvironmentEffect/PetCollisiongEEController.h"

#include <utility>

#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/CollisionEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectMetaController.h"
#include "ScenicLogic/Common/Layers.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

void PetCollisiongEEController::Init(Characters::CharacterController* playerCharacterController,
                                     DamageApplierPtr damageApplier, float duration, float range,
                                     std::function<void()> callback) {
  EEController::Init(playerCharacterController, damageApplier, std::string(Common::Layers::EnemyTag));
  // Moved only now, because the base call above still needed its own copy.
  petDamageApplier_ = std::move(damageApplier);
  Setup(duration, range, std::move(callback));
}

Vector3 PetCollisiongEEController::EmitterPoint() {
  Engine::Transform* emitter = emmiter_.Get();
  return emitter != nullptr ? emitter->Position() : GetTransform().Position();
}

void PetCollisiongEEController::SetTarget(Characters::CharacterController& enemy, const Vector3& position) {
  targetPosition_ = position;
  target_ = &enemy;
}

void PetCollisiongEEController::Attack() {
  Engine::Tasks::Forget(RunShot(UseToken()));
}

Engine::Tasks::Task<> PetCollisiongEEController::RunShot(Engine::Tasks::CancellationToken token) {
  if (Engine::Animation::Animator* animator = animator_.Get()) animator->SetTrigger(OnAttack);
  KillRotation();
  auto* spawner = GetWorld().FindObjectOfType<EnvironmentEffectMetaController>(true);
  Engine::Transform* emitter = emmiter_.Get();
  if (spawner == nullptr || Scheduler() == nullptr) co_return;
  // The pet may be destroyed while the spawn is awaited. The handle lives in the coroutine frame,
  // so it can be asked afterwards without touching a member.
  const Engine::Handle<PetCollisiongEEController> self(this);
  CollisionEEController* strike = co_await spawner->SpawnCollisionEffectAsync(
      effect_, petDamageApplier_, emitter != nullptr ? emitter->Position() : GetTransform().Position(),
      emitter);
  // Without a strike the loop ends; the pet still returns at the end of its duration.
  if (strike == nullptr || token.IsCancellationRequested() || !self.Get()) co_return;
  try {
    // The strike's length counts toward the attack interval: after one of 0.5 s, about 1.2 s
    // remain until the next volley, and the turn uses up part of that.
    co_await Scheduler()->Delay(strike->TotalDuration(), Engine::Tasks::TimeKind::Game, token);
  } catch (const Engine::Tasks::TaskCanceled&) {
    co_return;
  }
  DoBehavior();
}

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
