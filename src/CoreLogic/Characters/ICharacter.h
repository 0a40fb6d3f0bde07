// The faces of the rules-side battle characters that the scene side binds to: every character, the hero,
// the enemies, and the settings an enemy's spawner gives it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffect.h"
#include "CoreLogic/BattleLogic/ActiveEffects/IEffectReceiver.h"
#include "CoreLogic/BattleLogic/DamageInterfaces.h"
#include "CoreLogic/ResistSystem/MobsResistsParams.h"

namespace TW::RH::CoreLogic::Characteristics {
class BaseHealthCharacteristic;
class BaseProjectileDamageCharacteristic;
}  // namespace TW::RH::CoreLogic::Characteristics

namespace TW::RH::CoreLogic::BattleLogic {
class SimpleProjectile;
}

namespace TW::RH::CoreLogic::Characters {

class EnemyData;

class ICharacter : public BattleLogic::IProjectileDamageReceiver,
                   public BattleLogic::IProjectileDamageApplier,
                   public BattleLogic::ActiveEffects::IEffectReceiver {
 public:
  using EffectSignal = Signal<const std::shared_ptr<BattleLogic::ActiveEffects::ActiveEffect>&>;

  // A timed effect was registered (a new entry or a stacked one), or a held kind was applied again.
  [[nodiscard]] virtual EffectSignal& EffectAdded() = 0;
  [[nodiscard]] virtual EffectSignal& EffectUpdated() = 0;
  // Every held effect is about to be completed.
  [[nodiscard]] virtual Signal<>& EffectResetting() = 0;

  [[nodiscard]] virtual const std::shared_ptr<Characteristics::BaseHealthCharacteristic>&
  BaseHealthCharacteristic() const = 0;
  [[nodiscard]] virtual const std::shared_ptr<Characteristics::BaseProjectileDamageCharacteristic>&
  BaseProjectileCharacteristic() const = 0;
  // Every held timed effect, kinds in the order they were first held.
  [[nodiscard]] virtual std::vector<std::shared_ptr<BattleLogic::ActiveEffects::ActiveEffect>>
  AppliedActiveEffects() const = 0;
  [[nodiscard]] virtual float MoveSpeed() const = 0;
  virtual void SetMoveSpeed(float value) = 0;
  // A pooled simple projectile with this character as damage applier; none before the session starts.
  [[nodiscard]] virtual std::shared_ptr<BattleLogic::SimpleProjectile> GetProjectile() = 0;
};

// Given by the spawner of each enemy.
class IEnemySettings {
 public:
  virtual ~IEnemySettings() = default;
  [[nodiscard]] virtual bool IsBoss() const = 0;
  [[nodiscard]] virtual bool IsDividing() const = 0;
  [[nodiscard]] virtual bool IsCallMinions() const = 0;
  [[nodiscard]] virtual bool IsHideHpBar() const = 0;
  // The monsters a dividing enemy splits into.
  [[nodiscard]] virtual const std::vector<std::string>& DividingResultEnemiesId() const = 0;
};

// What a freeze holds.
class IIceEffectReceiver {
 public:
  virtual ~IIceEffectReceiver() = default;
  [[nodiscard]] virtual bool IsBoss() const = 0;
  [[nodiscard]] virtual bool IsFrozen() const = 0;
  virtual void SetIsFrozen(bool value) = 0;
};

class IEnemy : public virtual ICharacter,
               public BattleLogic::ICollisionDamageApplier,
               public BattleLogic::ICollisionDamageReciever,
               public IIceEffectReceiver {
 public:
  [[nodiscard]] bool IsBoss() const override = 0;
  [[nodiscard]] virtual const EnemyData& Data() const = 0;
  [[nodiscard]] virtual const ResistSystem::MobsResistsParams& ResistsParams() const = 0;
  virtual void SetResistsParams(ResistSystem::MobsResistsParams params) = 0;
  virtual void SetResists(ResistSystem::MobsResistsParams params) = 0;
  // The signed adjustment of `baseDamage` by the enemy's resistance and weakness to the hit's kind.
  [[nodiscard]] virtual float CalculateDamageWithResistance(float baseDamage,
                                                            const BattleLogic::HitInfo& hit) = 0;
};

}  // namespace TW::RH::CoreLogic::Characters
