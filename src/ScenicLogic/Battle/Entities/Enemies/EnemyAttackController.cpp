/*
 * Passes an enemy's attack orders to three optional parts, the shooter, the aim lines and the
 * environment effects, and skips a part that is absent. Initialize has to run for each new life:
 * it binds the parts to the model, the view and the pool table, then stops them all. Completion
 * callbacks are moved down to the part that does the work.
 */
#include "ScenicLogic/Battle/Entities/Enemies/EnemyAttackController.h"

#include <utility>

#include "ScenicLogic/Audio/CharacterAudioController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

void EnemyAttackController::Initialize(const std::shared_ptr<CoreLogic::Characters::IEnemy>& model,
                                       EnemyController& view,
                                       const std::shared_ptr<ProjectilePoolTable>& poolTable) {
  // EnemyController::Init has already thrown for an audio controller of another type, so null here
  // means that the view has none.
  auto* audio = dynamic_cast<Audio::EnemyAudioController*>(view.AudioController());
  if (auto* shooting = shootingController_.Get()) shooting->Init(view, audio, model, poolTable);
  if (auto* aiming = aimingController_.Get()) aiming->Init(view);
  if (auto* effects = environmentEffectController_.Get()) effects->Init(audio, view);
  // What the enemy's last life left pending ends here.
  Stop();
}

void EnemyAttackController::Stop() {
  if (auto* aiming = aimingController_.Get()) aiming->Stop(0.0f);
  StopShooting();
  if (auto* effects = environmentEffectController_.Get()) effects->Stop();
}

void EnemyAttackController::Shot(std::shared_ptr<const Battle::Shooting::ShotSequence> sequence,
                                 std::function<void()> finished) {
  if (auto* shooting = shootingController_.Get()) shooting->Shot(std::move(sequence), std::move(finished));
}

void EnemyAttackController::StopShooting() {
  if (auto* shooting = shootingController_.Get()) shooting->Stop();
}

void EnemyAttackController::Aim(std::shared_ptr<const Aiming::AimingSequence> sequence, bool follow) {
  if (auto* aiming = aimingController_.Get()) aiming->Aim(std::move(sequence), follow);
}

void EnemyAttackController::AimUpdate(const Aiming::AimingSequence& sequence) {
  if (auto* aiming = aimingController_.Get()) aiming->AimUpdate(sequence);
}

void EnemyAttackController::StopAiming(float delay) {
  if (auto* aiming = aimingController_.Get()) aiming->Stop(delay);
}

void EnemyAttackController::RunEnvironmentEffectSequence(
    std::shared_ptr<const EnvironmentEffects::EnvironmentEffectsSequence> sequence,
    std::function<void()> finished, bool playSoundOnStart) {
  // Comes before the check for the effect part, so pending shots end even when there are no
  // effects to run.
  StopShooting();
  auto* effects = environmentEffectController_.Get();
  // Without the effect part the attack is over at once.
  if (effects == nullptr) {
    // An empty std::function throws when called, hence the test. The callback runs inside this
    // call, so the behaviour that ordered the attack may move on before this method returns.
    if (finished) finished();
    return;
  }
  effects->RunSequence(std::move(sequence), std::move(finished), playSoundOnStart);
}

Battle::Shooting::ProjectileEmitter* EnemyAttackController::GetEmitterById(std::string_view id) const {
  const auto* shooting = shootingController_.Get();
  return shooting != nullptr ? shooting->GetEmitterById(id) : nullptr;
}

// Ends the parts' pending work together with the component, the same way a new life begins.
void EnemyAttackController::OnDestroy() {
  Stop();
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
