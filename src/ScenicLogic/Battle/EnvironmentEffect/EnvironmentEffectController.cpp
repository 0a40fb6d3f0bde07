/*
 * Drives a timed hazard with game-time timers. Init schedules OnStart, which starts the particles,
 * the sound, the damage window ticks and, for a positive duration, the timer that stops the
 * particles. The particles' stop report, a missing or dead particle system, or the timeout all
 * lead to WaitSoundFinish, which sends the effect back to its pool. The two subclasses add only
 * what happens when a collider enters or leaves.
 */
#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectController.h"

#include <algorithm>

#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Common/Layers.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

using Engine::Tasks::TimeKind;

// Saves the authored values before a use can change them. A ResetValue that ran earlier would copy
// back the zero defaults of the saved fields.
void EnvironmentEffectController::OnAwake() {
  EEController::OnAwake();
  authoredDuration_ = duration_;
  authoredDamageDuration_ = damageDuration_;
  if (!particleController_) particleController_ = GetComponentInChildren<ParticleController>(true);
  if (ParticleController* particles = particleController_.Get())
    particles->Init([this] { WaitSoundFinish(); });
}

void EnvironmentEffectController::Init(Characters::CharacterController* target,
                                       DamageApplierPtr damageApplier, float startDelay, float newDuration,
                                       std::string targetTag) {
  EEController::Init(target, std::move(damageApplier), std::move(targetTag));
  // Applied after the base Init, since a reset restores the authored values. With a new duration
  // of 5 and a window of (1, 3), the window becomes (1, 5); its start is kept.
  if (newDuration >= 0.0f) {
    duration_ = newDuration;
    damageDuration_.y = newDuration;
  }
  if (!timers_) return;
  disposables_.Add(timers_->After(startDelay, TimeKind::Game, [this] { OnStart(); }));
}

// Uses timers_ unchecked because it runs only from the timer that Init sets.
void EnvironmentEffectController::OnStart() {
  if (duration_ > 0.0f) {
    // A longer sound extends the effect: a duration of 2 s with a 3.5 s clip plays for 3.5 s. The
    // damage window keeps its own end.
    if (const Audio::BattleSoundSource* sound = audioSource_.Get())
      duration_ = std::max(duration_, static_cast<float>(sound->ClipLength()));
    disposables_.Add(timers_->After(duration_, TimeKind::Game, [this] { StopParticles(); }));
  }
  windowTicks_ = 0;
  disposables_.Add(timers_->Every(kWindowTick, TimeKind::Game, [this] { OnWindowTick(); }));
  if (ParticleController* particles = particleController_.Get()) particles->Play();
  if (Audio::BattleSoundSource* sound = audioSource_.Get()) sound->Play();
}

void EnvironmentEffectController::OnWindowTick() {
  // Counted as ticks times the period rather than summed, so that a window end of 3 s closes at the
  // 30th tick and not one tick late.
  ++windowTicks_;
  const float elapsed = static_cast<float>(windowTicks_) * static_cast<float>(kWindowTick);
  // The end is tested first, so a window whose end is not after its start never opens. For (1, 3)
  // the colliders go on at tick 10 and off at tick 30.
  if (elapsed >= damageDuration_.y) {
    SetActiveCollider(false);
  } else if (elapsed >= damageDuration_.x) {
    SetActiveCollider(true);
  }
}

void EnvironmentEffectController::StopParticles() {
  ParticleController* particles = particleController_.Get();
  const Engine::Particles::ParticleSystem* system =
      particles != nullptr ? particles->ParticleSystem() : nullptr;
  // A system that is missing or no longer alive will send no stop report, so the way back starts
  // here.
  if (system == nullptr || !system->IsAlive()) {
    WaitSoundFinish();
    return;
  }
  particles->Stop();
  if (timers_)
    disposables_.Add(timers_->After(kStopReportTimeout, TimeKind::Game, [this] { WaitSoundFinish(); }));
}

void EnvironmentEffectController::WaitSoundFinish() {
  // The stop report and the timeout can both arrive in one use; only the first goes on, and
  // ResetValue clears the flag for the next use.
  if (returning_) return;
  returning_ = true;
  const Audio::BattleSoundSource* sound = audioSource_.Get();
  if (waitAudioFinish_ && sound != nullptr && sound->IsPlaying() && timers_) {
    // A 4 s clip that is 2.5 s in leaves 1.5 s to wait.
    const double rest = sound->ClipLength() - sound->Time();
    disposables_.Add(timers_->After(rest, TimeKind::Game, [this] { ReturnToPool(); }));
    return;
  }
  ReturnToPool();
}

void EnvironmentEffectController::Stop() {
  ResetAll();
  StopParticles();
}

// Needed because both Init and OnStart overwrite duration_.
void EnvironmentEffectController::ResetValue() {
  EEController::ResetValue();
  duration_ = authoredDuration_;
  damageDuration_ = authoredDamageDuration_;
  windowTicks_ = 0;
  returning_ = false;
}

void LastingEEController::OnTriggerEnter(Engine::Physics::Collider& other) {
  if (playerIn_ || !other.CompareTag(targetTag_)) return;
  damageSub_.Dispose();
  Characters::CharacterController* struck =
      targetTag_ == Common::Layers::PlayerTag ? TargetCharacterController() : CharacterOf(other);
  if (struck == nullptr) return;
  struck_ = struck;
  struckDied_ = struck->Died.Connect([this] { StopDamage(); });
  ApplyDamage();
  if (!timers_) return;
  // One delayed hit, not a repeating one. playerIn_ stays true afterwards, so a character that
  // stays inside takes no third hit until it leaves and enters again.
  damageSub_ = timers_->After(damageDeltaTime_, TimeKind::Game, [this] { ApplyDamage(); });
}

void LastingEEController::ApplyDamage() {
  if (Characters::CharacterController* struck = struck_.Get()) Hit(*struck, AssetId());
  playerIn_ = true;
}

void LastingEEController::OnTriggerExit(Engine::Physics::Collider& other) {
  if (!playerIn_) return;
  Characters::CharacterController* struck = struck_.Get();
  // If the struck character no longer exists, whatever collider leaves clears the state, so the
  // effect can hit again.
  if (struck != nullptr && CharacterOf(other) != struck) return;
  StopDamage();
}

void LastingEEController::StopDamage() {
  playerIn_ = false;
  damageSub_.Dispose();
  struckDied_.Disconnect();
  struck_ = nullptr;
}

void LastingEEController::ResetValue() {
  EnvironmentEffectController::ResetValue();
  StopDamage();
}

// Drops the timer and the death connection first, as both call back into this object.
void LastingEEController::OnDestroy() {
  StopDamage();
  EnvironmentEffectController::OnDestroy();
}

// Takes the character from the collider for every tag, unlike LastingEEController, which uses the
// target from Init for the player tag.
void SingleEEController::OnTriggerEnter(Engine::Physics::Collider& other) {
  if (triggered_ || !other.CompareTag(targetTag_)) return;
  Characters::CharacterController* struck = CharacterOf(other);
  if (struck == nullptr) return;
  Hit(*struck, AssetId());
  triggered_ = true;
}

void SingleEEController::ResetValue() {
  EnvironmentEffectController::ResetValue();
  triggered_ = false;
}

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
