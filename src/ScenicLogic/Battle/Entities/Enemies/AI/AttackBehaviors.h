// The attack behaviours that fire no projectiles: charges, in which the enemy dashes along its facing, by
// steady physics moves or by one push, and hurts the hero by contact while the dash plays; and effect
// attacks placed at the hero.
#pragma once

#include <memory>
#include <string>

#include "Common/Json/Fields.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/EnemyBehavior.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffects {
struct EnvironmentEffectsSequence;
}

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI {

// Ticked once per frame; a new asset triggers "on_attack" at its start and its finish.
class AttackEnemyBehavior : public EnemyBehavior {
 public:
  [[nodiscard]] BehaviorUpdateType Type() const override { return BehaviorUpdateType::Late; }
  [[nodiscard]] bool IsUseNavigation() const override { return false; }

  // The enemy's "attack" clip, when it has an enemy voice.
  static void PlayAttackSound(EnemyController& view);

 protected:
  // A new asset triggers "on_attack" at its start and its finish.
  void SetNewAssetValues() override;
};

// The shared dash: a new asset sets "is_boost" while it runs; it ends after `moveDuration` of frame time
// and leaves the enemy standing with no target.
class ChargeBehavior : public BehaviorFields::ReadsOwnFields<ChargeBehavior, AttackEnemyBehavior> {
 public:
  void OnFinish(const BehaviorContext& context) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/Enemies/EnemiesFields.cpp
  static const Json::Fields<ChargeBehavior>& JsonFields();

  float speed = 1.0f;
  float moveDuration = 0.0f;

 protected:
  // Counts the frame into the behaviour timer; true once the dash has lasted `moveDuration`.
  [[nodiscard]] bool Elapsed(const BehaviorContext& context) const;
  void SetNewAssetValues() override;
};

// Moves `speed` units per second along the facing it had at the start.
class Acceleration final : public ChargeBehavior {
 public:
  void OnStart(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const override;
};

// One push of `speed` along the facing at the start; the physics carries the body on.
class AccelerationForce final : public ChargeBehavior {
 public:
  AccelerationForce() {
    speed = 1000.0f;
    moveDuration = 1.0f;
  }
  void OnStart(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const override;
};

// Plays an environment-effect sequence at the hero (its effects placed where he stands as each step comes
// due); ends with its last step.
class SpawnEffectAttack final
    : public BehaviorFields::ReadsOwnFields<SpawnEffectAttack, AttackEnemyBehavior> {
 public:
  [[nodiscard]] bool IsUseNavigation() const override { return true; }
  void OnStart(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnUpdate(const FinishCallback& /*finish*/, const BehaviorContext& /*context*/) const override {}
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/Enemies/EnemiesFields.cpp
  static const Json::Fields<SpawnEffectAttack>& JsonFields();
  void ResolveAssets(BehaviorAssets& assets) override;
  // The spawned effect of every effect of every step, in order.
  [[nodiscard]] std::vector<std::string> GetPoolItems() const override;

  bool playSoundOnStart = false;
  std::string sequencePath;
  std::shared_ptr<const Battle::EnvironmentEffects::EnvironmentEffectsSequence> sequence;
};

// A contact attack: a damaging environment effect rides on one of the enemy's emitters (the first when
// `emitterId` matches none), harming the hero from `startDelay` for `duration` seconds. The behaviour ends
// `duration` + `finishDelay` seconds of frame time after its start and stops the effect it holds then,
// whatever the effect's own timing; one that arrives later is left to end by itself.
class CollisionAttack final : public BehaviorFields::ReadsOwnFields<CollisionAttack, AttackEnemyBehavior> {
 public:
  void OnStart(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnFinish(const BehaviorContext& context) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/Enemies/EnemiesFields.cpp
  static const Json::Fields<CollisionAttack>& JsonFields();
  [[nodiscard]] std::vector<std::string> GetPoolItems() const override { return {effect}; }

  float startDelay = 0.0f;
  float duration = 0.0f;
  float finishDelay = 1.0f;
  std::string effect;
  std::string emitterId;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI
