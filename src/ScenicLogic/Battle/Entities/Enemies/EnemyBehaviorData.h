// The blackboard of one enemy life that every behaviour of the enemy reads and writes: its scene parts,
// its target (the hero), its motion state and the walls it bounced off. The enemy view makes a new one
// at every binding. `EnemyBehaviorNavigationData` adds the arrived-or-stuck test of path movement.
//
// Finish callbacks fired from tweens: `Reset` kills the running `Sequence` with completion, which jumps
// it to its end state and may run its completion callbacks. A behaviour that finishes from such a
// callback wraps its finish in `Guard`: a guarded callback does nothing once the blackboard has been
// reset (or is being reset) after the guard was made, so a reset never re-enters a finish.
#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <functional>

#include "Common/Math/Vector.h"
#include "Engine/Object.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/LevelBuilder/AssetItem.h"
#include "ScenicLogic/TamberWorks/EnemyBounce.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

class EnemyBehaviorData;

class EnemyBehaviorNavigationData {
 public:
  // A squared distance (about 0.77 units).
  static constexpr float _deltaMoving = 0.6f;
  // Seconds without moving by 0.1 units.
  static constexpr float _similarDelay = 0.2f;

  explicit EnemyBehaviorNavigationData(EnemyBehaviorData& owner) : enemyBehaviorData_(owner) {}

  void SetNewTarget(const Vector3& position);
  // Counts the time the enemy has stood still (positions equal at 0.1 units, truncated); `deltaTime` is
  // the tick's step in seconds.
  void UpdateNavigationInfo(float deltaTime);
  // Arrived (within about 0.77 units of the target) or stuck (still for more than 0.2 s).
  [[nodiscard]] bool IsNewTarget() const;

 private:
  EnemyBehaviorData& enemyBehaviorData_;
  Vector3 previousPosition_{0.0f};
  float similarTimer_ = 0.0f;
};

class EnemyBehaviorData {
 public:
  // `transform` must outlive the blackboard (it is the enemy view's own). Body, collider, asset item and
  // hero may be none; without a hero the target position starts at the origin.
  EnemyBehaviorData(LevelBuilder::AssetItem* assetItem, Engine::Transform& transform,
                    Engine::Physics::Rigidbody* rigidbody, Engine::Physics::Collider* collider,
                    Player::PlayerController* target, float moveSpeed);
  EnemyBehaviorData(const EnemyBehaviorData&) = delete;
  EnemyBehaviorData& operator=(const EnemyBehaviorData&) = delete;

  EnemyBehaviorNavigationData NavigationData{*this};

  [[nodiscard]] Engine::Transform& Transform() const { return transform_; }
  [[nodiscard]] Engine::Physics::Rigidbody* Rigidbody() const { return rigidbody_.Get(); }
  [[nodiscard]] Engine::Physics::Collider* Collider() const { return collider_.Get(); }
  [[nodiscard]] LevelBuilder::AssetItem* AssetItem() const { return assetItem_.Get(); }
  [[nodiscard]] Player::PlayerController* Target() const { return target_.Get(); }
  // None without a hero.
  [[nodiscard]] Engine::Transform* TargetTransform() const;
  [[nodiscard]] std::deque<TamberWorks::EnemyBounce>& EnemyBounce() { return enemyBounce_; }
  [[nodiscard]] float MoveSpeed() const { return moveSpeed_; }

  bool TargetLocked = false;
  Vector3 TargetPosition{0.0f};
  Vector3 MoveDirection{0.0f};
  float BehaviorTimer = 0.0f;
  bool IsPlaying = false;
  bool IsStartDelayFinish = false;
  bool IsFinishDelayStart = false;
  Engine::Tween::Sequence Sequence;
  // What the current behaviour keeps for this enemy's run of it: behaviour assets are shared by every
  // enemy that runs them, so their run state lives here.
  std::any RunState;

  // Before every behaviour: the delay flags off, no direction, timer 0, no run state, the running
  // sequence killed with completion. Target, lock, playing flag and bounces stay.
  void Reset();
  // Stops the body when it is dynamic and awake.
  void ResetVelocity() const;

  // The yaw-only rotation facing `direction` (its y angle made positive).
  [[nodiscard]] static TW::RH::Common::Quaternion GetRotationByDirection(const Vector3& direction);
  // A step of the turn toward `direction`: the fraction `deltaTime` x `rotationSpeed` (at most 1) of the
  // way from the current rotation.
  [[nodiscard]] TW::RH::Common::Quaternion GetDeltaRotationByDirection(const Vector3& direction,
                                                                       float rotationSpeed,
                                                                       float deltaTime) const;
  // The same step from `from`; every actor that turns by steps (enemies, pets) uses it.
  [[nodiscard]] static TW::RH::Common::Quaternion TurnStep(const TW::RH::Common::Quaternion& from,
                                                           const Vector3& direction, float rotationSpeed,
                                                           float deltaTime);

  // `finish` wrapped so that it runs only while no reset has come since this call.
  [[nodiscard]] std::function<void()> Guard(std::function<void()> finish);

 private:
  Engine::Handle<LevelBuilder::AssetItem> assetItem_;
  Engine::Transform& transform_;
  Engine::Handle<Engine::Physics::Rigidbody> rigidbody_;
  Engine::Handle<Engine::Physics::Collider> collider_;
  Engine::Handle<Player::PlayerController> target_;
  float moveSpeed_;
  std::deque<TamberWorks::EnemyBounce> enemyBounce_;
  // Moves on at every reset; guarded callbacks compare it with the value they were made under.
  std::shared_ptr<uint64_t> resets_ = std::make_shared<uint64_t>(0);
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
