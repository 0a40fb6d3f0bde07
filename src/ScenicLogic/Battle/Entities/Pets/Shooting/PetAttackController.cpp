/*
 * Answers the ally sequencer's hooks for a pet: the view gives the pace, the play state and the
 * target, and the rules-side model makes the projectiles. Initialize has to come first. Without a
 * view the hooks give neutral answers: scale 1, not playing, no target.
 */
#include "ScenicLogic/Battle/Entities/Pets/Shooting/PetAttackController.h"

#include <utility>

#include "CoreLogic/BattleLogic/Projectiles.h"
#include "ScenicLogic/Battle/Entities/Pets/PetController.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Pets::Shooting {

PetAttackController::PetAttackController() = default;
PetAttackController::~PetAttackController() = default;

void PetAttackController::Initialize(std::shared_ptr<CoreLogic::Characters::IPet> model, PetController* owner,
                                     std::shared_ptr<PoolTable> poolTable) {
  model_ = std::move(model);
  petController_ = owner;
  // Also stops a step still running for the previous owner, so no timer carries over to the new
  // pet.
  Bind(std::move(poolTable));
}

// Read once as a step starts: a delay of 0.5 s with an AttackSpeed of 0.8 waits 0.4 s.
float PetAttackController::StepDelayScale() const {
  const PetController* owner = petController_.Get();
  return owner != nullptr && owner->Character() ? owner->PetData().AttackSpeed : 1.0f;
}

bool PetAttackController::OwnerPlays() const {
  const PetController* owner = petController_.Get();
  return owner != nullptr && owner->Data() != nullptr && owner->Data()->IsPlaying;
}

Characters::CharacterController* PetAttackController::Shooter() const {
  return petController_.Get();
}

Characters::CharacterController* PetAttackController::OwnerTarget() const {
  const PetController* owner = petController_.Get();
  return owner != nullptr && owner->Data() != nullptr ? owner->Data()->TargetEnemy() : nullptr;
}

void PetAttackController::ClearOwnerAim() {
  if (PetController* owner = petController_.Get(); owner != nullptr && owner->Data() != nullptr)
    owner->Data()->TargetPosition = Vector3(0.0f);
}

std::shared_ptr<CoreLogic::BattleLogic::Projectile> PetAttackController::MakeProjectile(
    std::shared_ptr<const CoreLogic::Characteristics::WeaponInfo> weapon) {
  // On null, RunProjectile gives its pooled item back.
  return model_ ? model_->GetProjectile(std::move(weapon)) : nullptr;
}

void PetAttackController::OnDisable() {
  Stop();
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Pets::Shooting
