/*
 * Supplies the ally shot sequencer with a patrolman's side of things: whether he plays, who
 * shoots, at whom, and the projectile of each shot. The answers are read afresh from the owner's
 * blackboard on each call, so they follow the flag and target that the patrolman's behaviours use.
 * Initialize must come first; until then there is no owner or model, and the queries answer false
 * or null.
 */
#include "ScenicLogic/Battle/Entities/PatrolmanAttackController.h"

#include <utility>

#include "CoreLogic/BattleLogic/Projectiles.h"
#include "ScenicLogic/Battle/Entities/PatrolmanController.h"

namespace TW::RH {

using ScenicLogic::Battle::Entities::PatrolmanBehaviorData;
using ScenicLogic::Battle::Entities::PatrolmanController;

PatrolmanAttackController::PatrolmanAttackController() = default;
PatrolmanAttackController::~PatrolmanAttackController() = default;

void PatrolmanAttackController::Initialize(std::shared_ptr<CoreLogic::Characters::Patrolman> model,
                                           PatrolmanController* owner, std::shared_ptr<PoolTable> poolTable) {
  model_ = std::move(model);
  patrolmanController_ = owner;
  Bind(std::move(poolTable));
}

// The owner is held by a handle and may have no blackboard, so both are checked; a missing one
// counts as not playing.
bool PatrolmanAttackController::OwnerPlays() const {
  const PatrolmanController* owner = patrolmanController_.Get();
  return owner != nullptr && owner->Data() != nullptr && owner->Data()->IsPlaying;
}

ScenicLogic::Battle::Characters::CharacterController* PatrolmanAttackController::Shooter() const {
  return patrolmanController_.Get();
}

ScenicLogic::Battle::Characters::CharacterController* PatrolmanAttackController::OwnerTarget() const {
  const PatrolmanController* owner = patrolmanController_.Get();
  return owner != nullptr && owner->Data() != nullptr ? owner->Data()->TargetEnemy() : nullptr;
}

// Zero is the cleared value of the aim; BehaviorAimingShooting writes a new one on its next update
// with a target.
void PatrolmanAttackController::ClearOwnerAim() {
  if (PatrolmanController* owner = patrolmanController_.Get(); owner != nullptr && owner->Data() != nullptr)
    owner->Data()->TargetPosition = TW::RH::Common::Vector3(0.0f);
}

std::shared_ptr<CoreLogic::BattleLogic::Projectile> PatrolmanAttackController::MakeProjectile(
    std::shared_ptr<const CoreLogic::Characteristics::WeaponInfo> weapon) {
  // Without a model the result is null, so callers must allow for a shot with no projectile.
  return model_ ? model_->GetProjectile(std::move(weapon)) : nullptr;
}

}  // namespace TW::RH
