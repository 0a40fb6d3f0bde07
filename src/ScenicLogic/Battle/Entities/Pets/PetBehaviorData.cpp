/*
 * Resolves the blackboard's scene parts, turns and moves the pet, and stops its body. Every part
 * but the transform is held through a handle and looked up at each call, so a lookup can give
 * null. The physics calls test the body first, because a pet may have none.
 */
#include "ScenicLogic/Battle/Entities/Pets/PetBehaviorData.h"

#include "ScenicLogic/Battle/Entities/Enemies/EnemyBehaviorData.h"
#include "ScenicLogic/Battle/Entities/Pets/Shooting/PetAttackController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Pets {

using TW::RH::Common::Quaternion;

PetBehaviorData::PetBehaviorData(LevelBuilder::BattleAssetItem* assetItem, Engine::Transform& transform,
                                 Engine::Physics::Rigidbody* rigidbody,
                                 Player::PlayerController* playerCharacter,
                                 Engine::Transform* playerTransform,
                                 Shooting::PetAttackController* attackController)
    : assetItem_(assetItem),
      transform_(transform),
      rigidbody_(rigidbody),
      playerCharacter_(playerCharacter),
      playerTransform_(playerTransform),
      attackController_(attackController) {}

Player::PlayerController* PetBehaviorData::PlayerCharacter() const {
  return playerCharacter_.Get();
}

Shooting::PetAttackController* PetBehaviorData::AttackController() const {
  return attackController_.Get();
}

// Does nothing without a body: MoveTo then places the transform directly, which leaves no velocity
// to clear.
void PetBehaviorData::ResetVelocity() const {
  Engine::Physics::Rigidbody* body = rigidbody_.Get();
  if (body == nullptr) return;
  body->SetVelocity(Vector3(0.0f));
  body->SetAngularVelocity(Vector3(0.0f));
}

// Measures the turn from the transform's present rotation and shares the enemies' step rule. It
// only returns the rotation; applying it is left to the caller.
Quaternion PetBehaviorData::GetDeltaRotationByDirection(const Vector3& direction, float rotationSpeed,
                                                        float deltaTime) const {
  return Enemies::EnemyBehaviorData::TurnStep(transform_.Rotation(), direction, rotationSpeed, deltaTime);
}

void PetBehaviorData::MoveTo(const Vector3& position) const {
  Engine::Physics::Rigidbody* body = rigidbody_.Get();
  if (body == nullptr) {
    // With no body to carry the move, the position is set at once.
    transform_.SetPosition(position);
    return;
  }
  body->MovePosition(position);
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Pets
