// The blackboard of one pet: its scene parts, its anchor beside the hero, the enemy it aims at and the
// motion state its behaviours and its shot sequencer read and write. The pet view makes a new one at
// every `Inject`.
#pragma once

#include "Common/Math/Vector.h"
#include "Engine/Object.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/CollisionEEController.h"
#include "ScenicLogic/LevelBuilder/BattleAssetItem.h"

namespace TW::RH::ScenicLogic::Battle::Player {
class PlayerController;
}

namespace TW::RH::ScenicLogic::Battle::Entities::Pets {

namespace Shooting {
class PetAttackController;
}

class PetBehaviorData {
 public:
  // `transform` is the pet's own and must outlive the blackboard; the rest may be none (no hero: the
  // pet has no anchor to follow and searches around itself).
  PetBehaviorData(LevelBuilder::BattleAssetItem* assetItem, Engine::Transform& transform,
                  Engine::Physics::Rigidbody* rigidbody, Player::PlayerController* playerCharacter,
                  Engine::Transform* playerTransform, Shooting::PetAttackController* attackController);
  PetBehaviorData(const PetBehaviorData&) = delete;
  PetBehaviorData& operator=(const PetBehaviorData&) = delete;

  [[nodiscard]] LevelBuilder::BattleAssetItem* AssetItem() const { return assetItem_.Get(); }
  [[nodiscard]] Engine::Transform& Transform() const { return transform_; }
  [[nodiscard]] Engine::Physics::Rigidbody* Rigidbody() const { return rigidbody_.Get(); }
  [[nodiscard]] Player::PlayerController* PlayerCharacter() const;
  // The anchor the pet follows; none without one.
  [[nodiscard]] Engine::Transform* PlayerTransform() const { return playerTransform_.Get(); }
  [[nodiscard]] Shooting::PetAttackController* AttackController() const;
  // The enemy aimed at; none when no enemy is targeted (or its view is gone).
  [[nodiscard]] Characters::CharacterController* TargetEnemy() const { return targetEnemy_.Get(); }
  void SetTargetEnemy(Characters::CharacterController* enemy) { targetEnemy_ = enemy; }

  // The running contact effect of a charge.
  Engine::Handle<EnvironmentEffect::CollisionEEController> CollisionEEController;
  Vector3 TargetPosition{0.0f};
  float BehaviorTimer = 0.0f;
  float BehaviorDuration = 0.0f;
  bool IsPlaying = false;
  // Units per second; -1 until a move has chosen one.
  float MoveSpeed = -1.0f;

  void Reset() { BehaviorTimer = 0.0f; }
  // Stops the body, whatever its state.
  void ResetVelocity() const;
  // A step of the turn toward `direction` (yaw only) by `deltaTime` x `rotationSpeed`, at most all of it.
  [[nodiscard]] TW::RH::Common::Quaternion GetDeltaRotationByDirection(const Vector3& direction,
                                                                       float rotationSpeed,
                                                                       float deltaTime) const;
  // Moves the body (or the node without one) to `position` by a physics move; pets walk level, so
  // the height stays the node's.
  void MoveTo(const Vector3& position) const;

 private:
  Engine::Handle<LevelBuilder::BattleAssetItem> assetItem_;
  Engine::Transform& transform_;
  Engine::Handle<Engine::Physics::Rigidbody> rigidbody_;
  Engine::Handle<Player::PlayerController> playerCharacter_;
  Engine::Handle<Engine::Transform> playerTransform_;
  Engine::Handle<Shooting::PetAttackController> attackController_;
  Engine::Handle<Characters::CharacterController> targetEnemy_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Pets
