// The aiming behaviours: the enemy turns toward what it means to hit and leaves that point on its
// blackboard's target for the behaviour that follows (a shot, a charge or a leap).
#pragma once

#include <memory>
#include <string>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "ScenicLogic/Battle/Aiming/AimingSettings.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/EnemyBehavior.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {
class EnemyBehaviorData;
}

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI {

class AimEnemyBehavior : public BehaviorFields::ReadsOwnFields<AimEnemyBehavior, EnemyBehavior> {
 public:
  static constexpr float AngleToTargetLocked = 2.5f;

  [[nodiscard]] BehaviorUpdateType Type() const override { return BehaviorUpdateType::Late; }
  [[nodiscard]] bool IsUseNavigation() const override { return false; }
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/Enemies/EnemiesFields.cpp
  static const Json::Fields<AimEnemyBehavior>& JsonFields();

  // The enemy faces `way` to within the lock angle; a way of no length counts as faced.
  [[nodiscard]] static bool IsLocked(const Vector3& forward, const Vector3& way);

  float attackRange = 6.0f;
  float rotationSpeed = 5.0f;

 protected:
  static void Turn(EnemyBehaviorData& data, const Vector3& way, float rotationSpeed, float deltaTime);
};

// Stands and turns toward the hero while he is within range, for `duration` seconds counted only then;
// leaves his position at the end as the target.
class Aiming final : public BehaviorFields::ReadsOwnFields<Aiming, AimEnemyBehavior> {
 public:
  void OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnFinish(const BehaviorContext& context) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/Enemies/EnemiesFields.cpp
  static const Json::Fields<Aiming>& JsonFields();

  float duration = 0.0f;
};

// Turns toward a landing place on the ground until it faces it: a random place within `jumpRadius`
// (short of the first obstacle), with no time limit.
class AimingJump : public BehaviorFields::ReadsOwnFields<AimingJump, AimEnemyBehavior> {
 public:
  [[nodiscard]] bool IsUseNavigation() const override { return true; }
  void OnStart(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/Enemies/EnemiesFields.cpp
  static const Json::Fields<AimingJump>& JsonFields();

  int32_t jumpRadius = 0;
};

// As the random aim, at the hero's place taken at the start.
class AimingJumpToPlayer final : public AimingJump {
 public:
  void OnStart(const FinishCallback& finish, const BehaviorContext& context) const override;
};

// Stands its ground and turns toward the hero while showing the aim lines of the coming shot, for
// `duration` seconds counted once the hero is within range (or the aim has locked). A tracking aim locks
// on its first frame in range and its lines follow the hero; a fixed one locks once the enemy faces the
// place the hero stood at the start, and its lines grow toward it. The lines stay `delayToDisable` seconds
// of play after the end.
class AimingWithLine final : public BehaviorFields::ReadsOwnFields<AimingWithLine, AimEnemyBehavior> {
 public:
  void OnStart(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnFinish(const BehaviorContext& context) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/Enemies/EnemiesFields.cpp
  static const Json::Fields<AimingWithLine>& JsonFields();
  void ResolveAssets(BehaviorAssets& assets) override;

  float duration = 0.0f;
  float delayToDisable = 0.0f;
  bool updateTargetPosition = true;
  std::string aimingLineSequencePath;
  std::shared_ptr<const Battle::Aiming::AimingSequence> aimingLineSequence;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI
