// The shooting behaviours: the enemy fires a shot sequence through its attack controller while it stands,
// turns, walks to a point or circles the hero. The shooter aims at the blackboard's target, so what each
// behaviour writes there decides where its shots go.
#pragma once

#include <cstdint>
#include <memory>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/AttackBehaviors.h"
#include "ScenicLogic/Battle/Shooting/ShotAssets.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI {

// Holds the authored `shotSequence` (a content path).
class ShootingEnemyBehavior
    : public BehaviorFields::ReadsOwnFields<ShootingEnemyBehavior, AttackEnemyBehavior> {
 public:
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<ShootingEnemyBehavior>& JsonFields();
  void ResolveAssets(BehaviorAssets& assets) override;
  // Per projectile of each step's shot, in order: its object, end effect and environment effect (the
  // visual shots take nothing from pools).
  [[nodiscard]] std::vector<std::string> GetPoolItems() const override;

  Battle::Shooting::AssetReference<Battle::Shooting::ShotSequence> shotSequence;

 protected:
  // Fires the sequence; `finish` (may be empty) comes after its last shot, or at once when the enemy
  // has nothing to shoot with.
  void Shoot(const BehaviorContext& context, const FinishCallback& finish) const;
  static void StopShooting(const BehaviorContext& context);
};

// Stands and fires at the hero's place at the start; ends with the sequence.
class Shooting final : public ShootingEnemyBehavior {
 public:
  void OnStart(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnFinish(const BehaviorContext& context) const override;
};

// Fires at once (at the target the last behaviour left), then turns with the hero and keeps him as the
// target while playing; ends with the sequence.
class AimingShooting final : public BehaviorFields::ReadsOwnFields<AimingShooting, ShootingEnemyBehavior> {
 public:
  void OnStart(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<AimingShooting>& JsonFields();

  float rotationSpeed = 5.0f;
};

// Walks to where the hero stood at the start while firing; ends within a unit of it.
class MoveToPlayerShooting final
    : public BehaviorFields::ReadsOwnFields<MoveToPlayerShooting, ShootingEnemyBehavior> {
 public:
  void OnStart(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnFinish(const BehaviorContext& context) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<MoveToPlayerShooting>& JsonFields();

  float rotationSpeed = 5.0f;
  // Units per second; 0 or less: the enemy kind's own speed.
  float speed = 1.0f;
};

// Walks to a random place within `randomRadius` (short of the first obstacle) while firing at it; ends
// within `radius` of it (never for 0).
class MoveToRandomShooting final
    : public BehaviorFields::ReadsOwnFields<MoveToRandomShooting, ShootingEnemyBehavior> {
 public:
  [[nodiscard]] bool IsUseNavigation() const override { return true; }
  void OnStart(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnFinish(const BehaviorContext& context) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<MoveToRandomShooting>& JsonFields();

  float radius = 0.0f;
  float rotationSpeed = 5.0f;
  float speed = 1.0f;
  int32_t randomRadius = 10;
};

// Fires once at the start, then, facing the hero, backs away when he is very close, circles him (taking
// turns at each side) when close and closes in otherwise, along a path bent by a random offset; ends near
// him or after `behaviourDuration`.
class ComplexMoveToPlayerShooting final
    : public BehaviorFields::ReadsOwnFields<ComplexMoveToPlayerShooting, ShootingEnemyBehavior> {
 public:
  // What one enemy's run keeps (on its blackboard).
  struct RunState {
    bool isLeftDirection = false;
    double timeToInvokeCallback = 0.0;
    double nextChangeDirectionTime = 0.0;
    double nextChangeDirectionOffsetTime = 0.0;
    Vector3 randomOffset{0.0f};
  };

  [[nodiscard]] BehaviorUpdateType Type() const override { return behaviorUpdateType; }
  void OnStart(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnFinish(const BehaviorContext& context) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<ComplexMoveToPlayerShooting>& JsonFields();

  // The way to move for `toHero` (the hero's place less the enemy's) and this run's side and offset.
  [[nodiscard]] Vector3 GetMoveDirection(const Vector3& toHero, const RunState& state) const;

  float rotationSpeed = 5.0f;
  float speed = 1.0f;
  BehaviorUpdateType behaviorUpdateType = BehaviorUpdateType::Late;
  int32_t nextBehaviourIfInSqrDistance = 1;
  float behaviourDuration = 0.0f;
  int32_t sqrCloseDistance = 0;
  int32_t sqrSuperCloseDistance = 0;
  TW::RH::Common::Vector2 minMaxTimeToOneDirectionSec{0.0f, 0.0f};
  bool isLeftDirection = false;
  TW::RH::Common::Vector2 minMaxTimeToChangeDirectionOffsetSec{0.0f, 0.0f};
  TW::RH::Common::Vector2 offsetMultiplier{0.0f, 0.0f};
};

// Runs straight along the line to where the hero stood at the start while spinning `rotationCount` full
// turns on the way (a turn takes the time to cover the distance at `speed`, shared by the turns), firing
// wherever it faces; ends after `duration` of frame time.
class RotationMoveToPlayerShooting final
    : public BehaviorFields::ReadsOwnFields<RotationMoveToPlayerShooting, ShootingEnemyBehavior> {
 public:
  void OnStart(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnFinish(const BehaviorContext& context) const override;
  void OnPause(const BehaviorContext& context) const override;
  void OnResume(const BehaviorContext& context) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<RotationMoveToPlayerShooting>& JsonFields();
  // Lists nothing, as the plain behaviour.
  [[nodiscard]] std::vector<std::string> GetPoolItems() const override { return {}; }

  float duration = 0.0f;
  float speed = 5.0f;
  int32_t rotationCount = 1;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI
