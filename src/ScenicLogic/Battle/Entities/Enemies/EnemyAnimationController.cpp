/*
 * Forwards combat moments to the animator on the same object and hands the clips' named events
 * back out as signals and sounds. Triggers and the died flag pass through one check that the
 * animator exists and is active and enabled, while the speed is written to an inactive animator as
 * well. Services have to be injected before the component wakes, because the animation set is
 * loaded only in the wake step.
 */
#include "ScenicLogic/Battle/Entities/Enemies/EnemyAnimationController.h"

#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/Animation/AnimationSet.h"
#include "Engine/GameObject.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

void EnemyAnimationController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  library_ = provider.GetService<Engine::Animation::AnimationSetLibrary>();
}

void EnemyAnimationController::OnAwake() {
  animator_ = GetComponent<Engine::Animation::Animator>();
  Engine::Animation::Animator* animator = animator_.Get();
  if (animator == nullptr || animationSet_.empty() || !library_) return;
  if (auto set = library_->Load(animationSet_)) animator->SetAnimationSet(std::move(set));
}

Engine::Animation::Animator* EnemyAnimationController::Writable() const {
  Engine::Animation::Animator* animator = animator_.Get();
  return animator != nullptr && animator->IsActiveAndEnabled() ? animator : nullptr;
}

void EnemyAnimationController::SetAnimationSpeed(float value) {
  if (Engine::Animation::Animator* animator = animator_.Get()) animator->SetSpeed(value);
}

void EnemyAnimationController::ProcessHit() {
  if (Engine::Animation::Animator* animator = Writable()) animator->SetTrigger(hitTriggerKey_);
}

void EnemyAnimationController::ProcessAttack() {
  if (Engine::Animation::Animator* animator = Writable()) animator->SetTrigger(attackTriggerKey_);
}

void EnemyAnimationController::SetDied(bool value) {
  if (animator_.Get() == nullptr) {
    // With no animator there is no death clip to send its event, so the end is emitted here, and
    // listeners run before this call returns.
    if (value) OnDieFinished.Emit();
    return;
  }
  if (Engine::Animation::Animator* animator = Writable()) animator->SetBool(dieFlagKey_, value);
  // Clearing the flag on the way back to the pool stays silent. The sound does not depend on the
  // animator being active.
  if (Audio::EnemyAudioController* audio = enemyAudioController_.Get(); value && audio != nullptr)
    audio->PlayDeathSound();
}

void EnemyAnimationController::AnimationEvent_Sound(std::string_view id) {
  if (Audio::EnemyAudioController* audio = enemyAudioController_.Get()) audio->PlaySound(id);
}

// Clip events arrive by name and are matched exactly; a name not listed here is ignored.
void EnemyAnimationController::OnAnimationEvent(const Engine::Animation::AnimationEvent& event) {
  if (event.function == "AnimationEvent_Died") {
    AnimationEvent_Died();
  } else if (event.function == "AnimationEvent_Sound") {
    AnimationEvent_Sound(event.stringParameter);
  } else if (event.function == "OnAiming") {
    OnAiming();
  } else if (event.function == "OnAttackStart") {
    OnAttackStart();
  }
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
