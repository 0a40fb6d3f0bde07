/*
 * Keeps what one patrolman's behaviours share: handles to its scene parts, the enemy it aims at
 * and its place on the path. Reset moves the path index on, GetMovePoint turns the index into a
 * position, and MoveTo and ResetVelocity act on the body. Scene objects that may go are read
 * through handles at each use, and each read here copes with null.
 */
#include "ScenicLogic/Battle/Entities/PatrolmanBehaviorData.h"

#include "ScenicLogic/Battle/Entities/Enemies/EnemyBehaviorData.h"
#include "ScenicLogic/Battle/Entities/PatrolmanAttackController.h"

namespace TW::RH::ScenicLogic::Battle::Entities {

using TW::RH::Common::Quaternion;

PatrolmanBehaviorData::PatrolmanBehaviorData(LevelBuilder::BattleAssetItem* assetItem,
                                             Engine::Transform& transform,
                                             Engine::Physics::Rigidbody* rigidbody,
                                             PatrolmanAttackController* attackController,
                                             std::vector<Engine::Transform*> movePoints, bool isLooping)
    : assetItem_(assetItem),
      transform_(transform),
      rigidbody_(rigidbody),
      attackController_(attackController),
      isLooping_(isLooping) {
  movePoints_.reserve(movePoints.size());
  for (Engine::Transform* point : movePoints) movePoints_.emplace_back(point);
}

PatrolmanAttackController* PatrolmanBehaviorData::AttackController() const {
  return attackController_.Get();
}

Vector3 PatrolmanBehaviorData::GetMovePoint() const {
  // The index starts at -1, so until the first Reset, or on an empty path, the patrolman's own
  // position is the answer.
  if (currentMovePointIndex_ < 0 || static_cast<size_t>(currentMovePointIndex_) >= movePoints_.size())
    return transform_.Position();
  const Engine::Transform* point = movePoints_[static_cast<size_t>(currentMovePointIndex_)].Get();
  return point != nullptr ? point->Position() : transform_.Position();
}

bool PatrolmanBehaviorData::ReachedTheLastPoint() const {
  // The cast to a signed type matters for an empty path: size - 1 gives -1, which the starting
  // index already reaches, so the answer is true.
  return currentMovePointIndex_ >= static_cast<int32_t>(movePoints_.size()) - 1;
}

void PatrolmanBehaviorData::Reset(const std::function<void()>& pathCompleted) {
  // With three points the index runs -1, 0, 1, 2; the next call gives 0 on a looping path, else
  // stays at 2 and calls pathCompleted.
  if (currentMovePointIndex_ < static_cast<int32_t>(movePoints_.size()) - 1)
    ++currentMovePointIndex_;
  else if (isLooping_)
    currentMovePointIndex_ = 0;
  else if (pathCompleted)
    pathCompleted();
}

void PatrolmanBehaviorData::ResetVelocity() const {
  Engine::Physics::Rigidbody* body = rigidbody_.Get();
  if (body == nullptr) return;
  body->SetVelocity(Vector3(0.0f));
  body->SetAngularVelocity(Vector3(0.0f));
}

Quaternion PatrolmanBehaviorData::GetDeltaRotationByDirection(const Vector3& direction, float rotationSpeed,
                                                              float deltaTime) const {
  return Enemies::EnemyBehaviorData::TurnStep(transform_.Rotation(), direction, rotationSpeed, deltaTime);
}

void PatrolmanBehaviorData::MoveTo(const Vector3& position) const {
  Engine::Physics::Rigidbody* body = rigidbody_.Get();
  if (body == nullptr) {
    transform_.SetPosition(position);
    return;
  }
  body->MovePosition(position);
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities
