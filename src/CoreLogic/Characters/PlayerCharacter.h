// `PlayerCharacter` is the hero's rules-side model for the whole battle session: its characteristics,
// built from the progression sources and rebuilt by each reload, the abilities and active effects it
// holds, the hits it takes and the effects its weapon applies.
//
// Life cycle: built by the battle session, then `Inject`ed once; `SetupCharacteristics` runs there.
// A reload (`ReloadCharacterEvent`, or a change of the worn items) resets the characteristics to their
// sources first and then has the session apply the default, equipment and taken abilities again, so that
// what those abilities change lasts and counts once. What lives in `PlayerState` (lives, rising, health
// bonus, regeneration, damage reduction, damage bonus, move speed) survives a reload; health keeps its
// share of the maximum.
#pragma once

#include <memory>

#include "Common/Events/EventManager.h"
#include "Common/Events/Receiver.h"
#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/UpgradeStats/Events/UpgradeStatsEvents.h"
#include "CoreLogic/Characteristics/PlayerCharacteristicsSystem.h"
#include "CoreLogic/Characters/Character.h"
#include "CoreLogic/Characters/CharactersEvents.h"
#include "CoreLogic/Currency/ICurrencyManager.h"
#include "CoreLogic/Equipment/IEquipmentManager.h"

namespace TW::RH::CoreLogic::BattleLogic {
struct PlayerState;
}
namespace TW::RH::CoreLogic::BattleLogic::Abilities {
class ActiveEffectAbility;
}

namespace TW::RH::CoreLogic::Characters {

class IPlayerCharacter : public virtual ICharacter, public BattleLogic::ICollisionDamageReciever {
 public:
  using AbilitySignal = Characteristics::ActiveEffectsCharacteristic::AbilitySignal;

  [[nodiscard]] virtual float SmartLevel() const = 0;
  [[nodiscard]] virtual float AttackSpeed() const = 0;
  virtual void CollectHealingHeart() = 0;
  virtual void ReturnToBaseHeal() = 0;
  virtual void OnStageLoaded() = 0;
  [[nodiscard]] virtual float GetCurrentStatValue(BattleLogic::UpgradeStats::UpgradeType type) const = 0;
  using ICharacter::GetProjectile;
  [[nodiscard]] virtual std::shared_ptr<BattleLogic::Projectile> GetProjectile(
      BattleLogic::ProjectileType type) = 0;
  [[nodiscard]] virtual const std::vector<std::shared_ptr<BattleLogic::Abilities::ActiveEffectAbility>>&
  ActiveEffectContainers() const = 0;
  [[nodiscard]] virtual AbilitySignal& ActiveAbilityReceived() = 0;
  [[nodiscard]] virtual AbilitySignal& ActiveAbilityDeactivate() = 0;
  // Raised after the level-up heal.
  [[nodiscard]] virtual Signal<>& LevelUp() = 0;
  [[nodiscard]] virtual Signal<>& AttackSpeedChange() = 0;
};

class PlayerCharacter : public Character,
                        public IPlayerCharacter,
                        public BattleLogic::ActiveEffects::IEffectApplier,
                        public Characteristics::IExperienceCharacteristicHolder,
                        public Characteristics::IActiveEffectsCharacteristicHolder,
                        public Characteristics::IWeaponCharacteristicHolder,
                        public Characteristics::IEnvironmentalCharacteristicHolder,
                        public Characteristics::IAppliedActiveEffectCharacteristicHolder,
                        public Characteristics::IHealthCharacteristicHolder,
                        public Characteristics::IProjectileDamageCharacteristicHolder,
                        public Characteristics::IBuffCharacteristicHolder,
                        public CoreLogic::Events::Receiver {
 public:
  // Follows the session's stage completions; `battleManager` must outlive the hero.
  explicit PlayerCharacter(BattleLogic::IBattleManager& battleManager);

  // Called once, right after construction. `playerStateSlot` is the session record's hero state: a
  // missing one is created (CreateState) and stored there. `levelUpCompleted` is the level-up system's
  // notification. Every pointer must be given.
  void Inject(std::shared_ptr<BattleLogic::PlayerState>& playerStateSlot, Signal<>& levelUpCompleted,
              std::shared_ptr<Characteristics::PlayerCharacteristicsSystem> characteristicsSystem,
              std::shared_ptr<const Characteristics::CharacteristicsManager> characteristics,
              std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
              std::shared_ptr<Currency::ICurrencyManager> currencyManager,
              std::shared_ptr<Equipment::IEquipmentManager> equipmentManager);

  // A new hero state: the hero's base health, one life, health bonus 1, the hero's regeneration.
  [[nodiscard]] std::shared_ptr<BattleLogic::PlayerState> CreateState() const;
  void SetupCharacteristics();
  void ReloadCharacteristics();

  // ICharacter and the hit pipeline.
  [[nodiscard]] bool IsBoss() const override { return false; }
  [[nodiscard]] float MoveSpeed() const override;
  void SetMoveSpeed(float value) override;
  [[nodiscard]] float ProjectileDamage() const override { return projectileDamage_->BaseDamage; }
  // ceiling of (damage x (1 - (projectile resistance + damage resistance))), at least 1.
  [[nodiscard]] float GetProjectileDamage(const BattleLogic::HitInfo& hit) const override;
  // ceiling of (damage - whole collision resistances) x (1 - (collision + damage resistance)); a result of
  // 0 or less becomes 1.
  [[nodiscard]] float GetCollisionDamage(const BattleLogic::HitInfo& hit) const;
  // A contact hit; it does not count as being hit once, and reaches the hero between stages too.
  void CollisionHit(const BattleLogic::HitInfo& hit) override;

  // IPlayerCharacter.
  [[nodiscard]] float SmartLevel() const override { return experience_->SmartLevel; }
  [[nodiscard]] float AttackSpeed() const override { return projectileDamage_->AttackSpeed(); }
  void CollectHealingHeart() override { health_->ApplyHealEffect(); }
  void ReturnToBaseHeal() override { health_->ApplyHomeHealEffect(); }
  // Damage is taken again; the sources of the timed effects are taken anew; every tarot buff is checked
  // against the worn items, and so is each buff added until the stage completes.
  void OnStageLoaded() override;
  [[nodiscard]] float GetCurrentStatValue(BattleLogic::UpgradeStats::UpgradeType type) const override;
  // A pooled full projectile with this hero as effect and damage applier and its current weapon.
  [[nodiscard]] std::shared_ptr<BattleLogic::Projectile> GetProjectile(
      BattleLogic::ProjectileType type) override;
  using Character::GetProjectile;
  [[nodiscard]] const std::vector<std::shared_ptr<BattleLogic::Abilities::ActiveEffectAbility>>&
  ActiveEffectContainers() const override {
    return activeEffects_->GetEffects();
  }
  AbilitySignal& ActiveAbilityReceived() override { return activeAbilityReceived_; }
  AbilitySignal& ActiveAbilityDeactivate() override { return activeAbilityDeactivate_; }
  Signal<>& LevelUp() override { return levelUp_; }
  Signal<>& AttackSpeedChange() override { return projectileDamage_->AttackSpeedChange(); }

  // IEffectApplier: the hero applies a timed effect, strengthened by the buffs of the ability that gave it.
  [[nodiscard]] const BattleLogic::SourceEquipmentMap& SourceEquipment() const override {
    return sourceEquipment_;
  }
  void SetSourceEquipment(BattleLogic::SourceEquipmentMap sourceEquipment) override {
    sourceEquipment_ = std::move(sourceEquipment);
  }
  void ApplyEffect(const std::shared_ptr<BattleLogic::ActiveEffects::IEffectReceiver>& receiver,
                   const Characteristics::EffectParams& params) override;
  using Character::ApplyEffect;

  // The holders.
  const std::shared_ptr<Characteristics::ExpierenceCharacteristic>& ExperienceCharacteristic()
      const override {
    return experience_;
  }
  const std::shared_ptr<Characteristics::ActiveEffectsCharacteristic>& ActiveEffectCharacteristic()
      const override {
    return activeEffects_;
  }
  const std::shared_ptr<Characteristics::WeaponCharacteristic>& WeaponCharacteristic() const override {
    return weapon_;
  }
  const std::shared_ptr<Characteristics::EnvironmentInteractionCharacteristic>&
  EnvironmentInteractionCharacteristic() const override {
    return environment_;
  }
  const std::shared_ptr<Characteristics::AppliedActiveEffectCharacteristic>& AppliedEffectCharacteristic()
      const override {
    return appliedEffects_;
  }
  const std::shared_ptr<Characteristics::HealthCharacteristic>& HealthCharacteristic() const override {
    return health_;
  }
  const std::shared_ptr<Characteristics::ProjectileDamageCharacteristic>& ProjectileDamageCharacteristic()
      const override {
    return projectileDamage_;
  }
  const std::shared_ptr<Characteristics::BuffCharacteristic>& BuffCharacteristic() const override {
    return buffs_;
  }

  // The fractions taken off projectile hits and off every hit.
  [[nodiscard]] float ProjectileDamageResistance() const { return projectileDamageResistance_; }
  [[nodiscard]] float DamageResistance() const { return damageResistance_; }

 private:
  void OnStageCompleted();
  void OnLevelUpCompleted();
  void OnStatsUpgraded(const BattleLogic::UpgradeStats::Events::StatsUpgradedEvent& event);
  void OnReloadCharacter(const ReloadCharacterEvent& event);
  void UpdateResistances();
  void WireCharacteristics();
  // SourceEquipment anew: for each timed effect of the weapon and of the held active abilities, the worn
  // items that grant its ability. Lists of effects still given keep their place in the map.
  void RebuildSourceEquipment();
  // For each buff, raises TaroCardMatchedWithEquipmentEvent for every worn item granting the buff's
  // ability, when some worn item grants the ability it strengthens.
  void CheckTaroCardsMatchWithEquipment(const std::vector<Characteristics::BuffEffectParams>& buffs);

  std::shared_ptr<BattleLogic::PlayerState> playerState_;
  std::shared_ptr<Characteristics::PlayerCharacteristicsSystem> characteristicsSystem_;
  std::shared_ptr<Characteristics::ExpierenceCharacteristic> experience_;
  std::shared_ptr<Characteristics::BuffCharacteristic> buffs_;
  std::shared_ptr<Characteristics::ActiveEffectsCharacteristic> activeEffects_;
  std::shared_ptr<Characteristics::EnvironmentInteractionCharacteristic> environment_;
  std::shared_ptr<Characteristics::AppliedActiveEffectCharacteristic> appliedEffects_;
  std::shared_ptr<Characteristics::WeaponCharacteristic> weapon_;
  std::shared_ptr<Characteristics::HealthCharacteristic> health_;
  std::shared_ptr<Characteristics::ProjectileDamageCharacteristic> projectileDamage_;
  std::shared_ptr<const Characteristics::CharacteristicsManager> characteristics_;
  std::shared_ptr<Currency::ICurrencyManager> currencyManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Equipment::IEquipmentManager> equipmentManager_;
  float projectileDamageResistance_ = 0.0f;
  float damageResistance_ = 0.0f;
  AbilitySignal activeAbilityReceived_;
  AbilitySignal activeAbilityDeactivate_;
  BattleLogic::SourceEquipmentMap sourceEquipment_;
  Signal<> levelUp_;

  Connection stageCompleted_;
  Connection levelUpCompleted_;
  Connection itemChanged_;
  Connection abilityAdded_;
  Connection abilityRemoved_;
  Connection selfEffectAdded_;
  // Followed from a stage load to the stage's completion.
  Connection buffAdded_;
};

}  // namespace TW::RH::CoreLogic::Characters
