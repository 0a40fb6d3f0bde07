// The blackboard of one mercenary patrolman: its scene parts, the enemy it aims at, the path it walks and
// the motion state its behaviours and its shot sequencer read and write. The patrolman view makes a new
// one whenever it chooses a behaviour set.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Common/Math/Vector.h"
#include "Engine/Object.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/LevelBuilder/BattleAssetItem.h"

namespace TW::RH {
class PatrolmanAttackController;
}

namespace TW::RH::ScenicLogic::Battle::Entities {

class PatrolmanBehaviorData {
 public:
  // `transform` is the patrolman's own and must outlive the blackboard; `movePoints` are the path's points
  // (any of them may go; a gone point reads as the patrolman's own place).
  PatrolmanBehaviorData(LevelBuilder::BattleAssetItem* assetItem, Engine::Transform& transform,
                        Engine::Physics::Rigidbody* rigidbody, PatrolmanAttackController* attackController,
                        std::vector<Engine::Transform*> movePoints, bool isLooping);
  PatrolmanBehaviorData(const PatrolmanBehaviorData&) = delete;
  PatrolmanBehaviorData& operator=(const PatrolmanBehaviorData&) = delete;

  [[nodiscard]] LevelBuilder::BattleAssetItem* AssetItem() const { return assetItem_.Get(); }
  [[nodiscard]] Engine::Transform& Transform() const { return transform_; }
  [[nodiscard]] Engine::Physics::Rigidbody* Rigidbody() const { return rigidbody_.Get(); }
  [[nodiscard]] PatrolmanAttackController* AttackController() const;
  // The enemy aimed at; none when no enemy is in range (or its view is gone).
  [[nodiscard]] Characters::CharacterController* TargetEnemy() const { return targetEnemy_.Get(); }
  void SetTargetEnemy(Characters::CharacterController* enemy) { targetEnemy_ = enemy; }

  // The position of the current move point; the patrolman's own without points.
  [[nodiscard]] Vector3 GetMovePoint() const;
  [[nodiscard]] bool ReachedTheLastPoint() const;
  // The next point: +1 below the last index, else 0 on a looping path, else `pathCompleted` (may be empty).
  void Reset(const std::function<void()>& pathCompleted = {});
  [[nodiscard]] int32_t CurrentMovePointIndex() const { return currentMovePointIndex_; }
  void SetCurrentMovePointIndex(int32_t index) { currentMovePointIndex_ = index; }
  [[nodiscard]] size_t MovePointsCount() const { return movePoints_.size(); }
  [[nodiscard]] bool IsLooping() const { return isLooping_; }

  // Stops the body, whatever its state.
  void ResetVelocity() const;
  // A step of the turn toward `direction` (yaw only) by `deltaTime` x `rotationSpeed`, at most all of it.
  [[nodiscard]] TW::RH::Common::Quaternion GetDeltaRotationByDirection(const Vector3& direction,
                                                                       float rotationSpeed,
                                                                       float deltaTime) const;
  // Moves the body (or the node without one) to `position` by a physics move.
  void MoveTo(const Vector3& position) const;

  Vector3 TargetPosition{0.0f};
  bool IsPlaying = false;

 private:
  Engine::Handle<LevelBuilder::BattleAssetItem> assetItem_;
  Engine::Transform& transform_;
  Engine::Handle<Engine::Physics::Rigidbody> rigidbody_;
  Engine::Handle<PatrolmanAttackController> attackController_;
  Engine::Handle<Characters::CharacterController> targetEnemy_;
  std::vector<Engine::Handle<Engine::Transform>> movePoints_;
  bool isLooping_ = false;
  int32_t currentMovePointIndex_ = -1;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities
