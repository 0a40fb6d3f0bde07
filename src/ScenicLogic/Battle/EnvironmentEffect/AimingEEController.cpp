/*
 * Shows an attack effect, waits on a game-time timer, then asks the scene's effect spawner for the
 * follow-up effect and goes back to the pool. The damage applier set on this object travels on to
 * the spawned effect.
 */
#include "ScenicLogic/Battle/EnvironmentEffect/AimingEEController.h"

#include "Engine/World.h"
#include "ScenicLogic/Common/Layers.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

void AimingEEController::Play() {
  if (Characters::FxController* attack = attackFX_.Get()) {
    attack->SetActive(true);
    attack->Play(nullptr);
  }
  if (!timers_) return;
  aimingDisposables_.Add(
      timers_->After(duration_, Engine::Tasks::TimeKind::Game, [this] { ParticleAttackFinish(); }));
}

void AimingEEController::ParticleAttackFinish() {
  if (Characters::FxController* attack = attackFX_.Get()) attack->SetActive(false);
  // The hazard takes the damage applier over: this effect must not send it back to its pool.
  DamageApplierPtr applier = std::move(damageApplier_);
  damageApplier_ = nullptr;
  // Searched for only while the handle is empty, so later landings of this pooled object reuse the
  // spawner.
  if (!spawner_) spawner_ = GetWorld().FindObjectOfType<IEnvironmentEffectMetaController>();
  if (auto* spawner = spawner_.Get()) {
    spawner->SpawnEnvironmentEffect(environmentEffect_, std::move(applier), GetTransform().Position(),
                                    std::string(Common::Layers::PlayerTag), -1.0f);
  }
  ReturnToPool();
}

void AimingEEController::ResetValue() {
  EEController::ResetValue();
  if (Characters::FxController* attack = attackFX_.Get()) attack->Stop(false);
  // The wait lives in its own list, apart from the base's `disposables_`, so this reset has to
  // cancel it or a returned object would still land its hazard.
  aimingDisposables_.Clear();
}

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
