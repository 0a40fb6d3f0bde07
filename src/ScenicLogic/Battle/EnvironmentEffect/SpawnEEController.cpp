/*
 * Plays a strike in place and hands the object back to its pool. Play sets up two ways to finish,
 * the attack particles' own report and a timer, and both lead to ParticleAttackFinish. isDamage_
 * shuts out later trigger entries until ResetValue clears it for the next use.
 */
#include "ScenicLogic/Battle/EnvironmentEffect/SpawnEEController.h"

#include "ScenicLogic/Battle/Characters/CharacterController.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

namespace {

// How long the particles of `fx` run by themselves: none for looping or missing ones.
double OwnLength(const Characters::FxController* fx) {
  const Engine::Particles::ParticleSystem* particles = fx != nullptr ? fx->Particles() : nullptr;
  if (particles == nullptr || particles->Loop()) return 0.0;
  // A particle emitted at the very end still lives its lifetime: 1.5 s of emission and a lifetime
  // of 0.5 s give 2 s.
  return static_cast<double>(particles->Duration()) + particles->StartLifetime();
}

}  // namespace

void SpawnEEController::Play() {
  if (Characters::FxController* moving = movingFX_.Get()) {
    moving->Stop(false);
    moving->SetActive(false);
  }
  SetActiveCollider(true);
  Characters::FxController* attack = attackFX_.Get();
  if (attack != nullptr) {
    attack->SetActive(true);
    attack->Play([this] { ParticleAttackFinish(); });
  }
  if (timers_) {
    // With an own length of 2 s the fallback comes 7 s after Play; with looping or missing
    // particles, 5 s after.
    disposables_.Add(timers_->After(OwnLength(attack) + kAttackTimeout, Engine::Tasks::TimeKind::Game,
                                    [this] { ParticleAttackFinish(); }));
  }
}

void SpawnEEController::OnTriggerEnter(Engine::Physics::Collider& other) {
  if (isDamage_ || !other.CompareTag(targetTag_)) return;
  if (Characters::CharacterController* target = TargetCharacterController()) Hit(*target, AssetId());
  // Set even when there is no target character, so the first collider with the tag uses up the
  // strike.
  isDamage_ = true;
}

void SpawnEEController::ParticleAttackFinish() {
  if (Characters::FxController* moving = movingFX_.Get()) moving->SetActive(true);
  if (Characters::FxController* attack = attackFX_.Get()) attack->SetActive(false);
  ReturnToPool();
}

void SpawnEEController::ResetValue() {
  EEController::ResetValue();
  isDamage_ = false;
  if (Characters::FxController* moving = movingFX_.Get()) moving->Stop(false);
  if (Characters::FxController* attack = attackFX_.Get()) attack->Stop(false);
}

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
