/*
 * Keeps the motion state of one enemy life and the arithmetic its behaviours share: turning toward
 * a direction, telling arrival from being stuck, and clearing up between behaviours. A reset
 * counter ties the clearing to the finish callbacks, so that a callback made before a reset has no
 * effect after it.
 */
#include "ScenicLogic/Battle/Entities/Enemies/EnemyBehaviorData.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Common/Yaw.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

using TW::RH::Common::Quaternion;

namespace {

// A coordinate at 0.1 units, truncated toward zero.
int32_t Tenths(float value) {
  // The clamp keeps the value inside the range of int32_t, since casting a larger float is
  // undefined. Truncation makes the cell around zero twice as wide: -0.09 and 0.09 both give 0,
  // while 0.19 gives 1 and 0.21 gives 2.
  return static_cast<int32_t>(std::clamp(std::trunc(value * 10.0f), -2.0e9f, 2.0e9f));
}

bool SameAtTenths(const Vector3& a, const Vector3& b) {
  return Tenths(a.x) == Tenths(b.x) && Tenths(a.y) == Tenths(b.y) && Tenths(a.z) == Tenths(b.z);
}

}  // namespace

void EnemyBehaviorNavigationData::SetNewTarget(const Vector3& position) {
  enemyBehaviorData_.TargetPosition = position;
}

void EnemyBehaviorNavigationData::UpdateNavigationInfo(float deltaTime) {
  const Vector3 position = enemyBehaviorData_.Transform().Position();
  // Compares with the previous tick, so the timer restarts whenever a cell border is crossed. At 1
  // unit per second along one axis that happens about every 0.1 s; at 0.25 units per second it
  // takes 0.4 s, which IsNewTarget already counts as stuck.
  similarTimer_ = SameAtTenths(position, previousPosition_) ? similarTimer_ + deltaTime : 0.0f;
  previousPosition_ = position;
}

bool EnemyBehaviorNavigationData::IsNewTarget() const {
  const Vector3 d = enemyBehaviorData_.Transform().Position() - enemyBehaviorData_.TargetPosition;
  // Height counts in the distance too: 0.7 units away gives 0.49 and has arrived, 0.8 gives 0.64
  // and has not. SetNewTarget leaves the timer alone, so a stuck enemy keeps answering true until
  // it enters another cell.
  return d.x * d.x + d.y * d.y + d.z * d.z < _deltaMoving || similarTimer_ > _similarDelay;
}

EnemyBehaviorData::EnemyBehaviorData(LevelBuilder::AssetItem* assetItem, Engine::Transform& transform,
                                     Engine::Physics::Rigidbody* rigidbody,
                                     Engine::Physics::Collider* collider, Player::PlayerController* target,
                                     float moveSpeed)
    : assetItem_(assetItem),
      transform_(transform),
      rigidbody_(rigidbody),
      collider_(collider),
      target_(target),
      moveSpeed_(moveSpeed) {
  if (Engine::Transform* targetTransform = TargetTransform()) TargetPosition = targetTransform->Position();
}

Engine::Transform* EnemyBehaviorData::TargetTransform() const {
  Player::PlayerController* target = target_.Get();
  return target != nullptr ? &target->GetTransform() : nullptr;
}

void EnemyBehaviorData::Reset() {
  // Counted before the kill below, so guarded callbacks that the kill sets off already find
  // themselves outdated.
  ++*resets_;
  IsStartDelayFinish = false;
  IsFinishDelayStart = false;
  MoveDirection = Vector3(0.0f);
  BehaviorTimer = 0.0f;
  RunState.reset();
  // Taken out first: a completion callback that starts a new sequence keeps it.
  Engine::Tween::Sequence running = std::exchange(Sequence, {});
  running.Kill(true);
}

void EnemyBehaviorData::ResetVelocity() const {
  Engine::Physics::Rigidbody* body = rigidbody_.Get();
  if (body == nullptr || body->IsKinematic() || body->IsSleeping()) return;
  body->SetVelocity(Vector3(0.0f));
  body->SetAngularVelocity(Vector3(0.0f));
}

Quaternion EnemyBehaviorData::GetRotationByDirection(const Vector3& direction) {
  float yaw = Common::Yaw::Of(direction);
  if (yaw < 0.0f) yaw += 360.0f;
  return Common::Yaw::Rotation(yaw);
}

Quaternion EnemyBehaviorData::GetDeltaRotationByDirection(const Vector3& direction, float rotationSpeed,
                                                          float deltaTime) const {
  return TurnStep(transform_.Rotation(), direction, rotationSpeed, deltaTime);
}

Quaternion EnemyBehaviorData::TurnStep(const Quaternion& start, const Vector3& direction, float rotationSpeed,
                                       float deltaTime) {
  // A share of the remaining turn, not an angle: at speed 10 a 0.02 s step covers 0.2 of what is
  // left, so the turn slows as it closes in, and a step of 0.1 s or more lands on the direction.
  // The blend needs a fraction from 0 to 1.
  const float fraction = std::clamp(deltaTime * rotationSpeed, 0.0f, 1.0f);
  Quaternion from = start;
  const Quaternion to = GetRotationByDirection(direction);
  // The shorter way round, then a normalised linear blend.
  if (glm::dot(from, to) < 0.0f) from = -from;
  return glm::normalize(glm::lerp(from, to, fraction));
}

std::function<void()> EnemyBehaviorData::Guard(std::function<void()> finish) {
  // Holds the counter weakly, so the callback may outlive the blackboard and then does nothing.
  // Made at count 3 and fired after one reset, it compares 4 with 3 and drops the finish.
  return [resets = std::weak_ptr<uint64_t>(resets_), made = *resets_, finish = std::move(finish)] {
    const auto current = resets.lock();
    if (current && *current == made && finish) finish();
  };
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
