// `Enemy` is the rules-side model of one spawned enemy: its health and damage scaled from the chapter's
// numbers, its resistances and weaknesses, and the contact hits it deals to the hero.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectsManager.h"
#include "CoreLogic/BattleLogic/Enemies/EnemyCommonData.h"
#include "CoreLogic/Chapters/MonsterStageData.h"
#include "CoreLogic/Characters/Character.h"
#include "CoreLogic/Loot/Loot.h"
#include "CoreLogic/ResistSystem/ResistWeaponMatchCharacteristic.h"

namespace TW::RH::CoreLogic::Characters {

// One enemy's numbers: the chapter's row of its monster scaled by the strength multiplier the enemy
// factory passes, and the monster type's common row.
class EnemyData {
 public:
  // Neither record may be null.
  EnemyData(std::shared_ptr<const BattleLogic::Enemies::EnemyCommonData> commonData,
            std::shared_ptr<const Chapters::MonsterStageData> stageData, float multiplier)
      : commonData_(std::move(commonData)), stageData_(std::move(stageData)), multiplier_(multiplier) {}

  [[nodiscard]] float MaxHp() const { return stageData_->MaxHP * multiplier_; }
  [[nodiscard]] float ProjectileDamage() const { return stageData_->ProjectileDamage * multiplier_; }
  [[nodiscard]] float CollisionDamage() const { return stageData_->CollisionDamage * multiplier_; }
  [[nodiscard]] const BattleLogic::Enemies::EnemyCommonData& CommonData() const { return *commonData_; }
  // The chapter's row: drops, experience and currencies of a kill.
  [[nodiscard]] const Chapters::MonsterStageData& StageData() const { return *stageData_; }

 private:
  std::shared_ptr<const BattleLogic::Enemies::EnemyCommonData> commonData_;
  std::shared_ptr<const Chapters::MonsterStageData> stageData_;
  float multiplier_;
};

class Enemy : public Character, public IEnemy {
 public:
  // The resistance id of a hit that carries no timed effect.
  static constexpr std::string_view PhysicalResistID = "physical";

  // Full health of the scaled maximum, one life, no dodge or vampirism; damage of the scaled projectile
  // damage. `settings` must not be null; both managers must outlive the enemy.
  Enemy(EnemyData data, std::shared_ptr<const IEnemySettings> settings,
        BattleLogic::IBattleManager& battleManager,
        const BattleLogic::ActiveEffects::ActiveEffectsManager& activeEffectsManager);

  [[nodiscard]] bool IsBoss() const override { return settings_->IsBoss(); }
  [[nodiscard]] IEnemy* AsEnemy() override { return this; }
  [[nodiscard]] float ProjectileDamage() const override {
    return projectileDamageCharacteristic_->BaseDamage;
  }
  // Resistances are taken in Hit, so the hit's damage passes unchanged.
  [[nodiscard]] float GetProjectileDamage(const BattleLogic::HitInfo& hit) const override {
    return hit.Damage();
  }
  // The hit's damage adjusted by resistance and weakness; marks the enemy as hit once.
  void Hit(const BattleLogic::HitInfo& hit) override;
  // The same without marking the enemy as hit.
  void CollisionHit(const BattleLogic::HitInfo& hit) override;
  // A Collision hit of the scaled collision damage from this enemy; the kind passed is not carried.
  void ApplyCollisionHit(BattleLogic::ICollisionDamageReciever& receiver, const std::string& source,
                         BattleLogic::ActiveEffects::ActiveEffectKind effectKind) override;
  [[nodiscard]] float CalculateDamageWithResistance(float baseDamage,
                                                    const BattleLogic::HitInfo& hit) override;

  // A pooled full projectile of type Main with this enemy's damage and the given weapon pattern; none
  // before the session starts.
  [[nodiscard]] std::shared_ptr<BattleLogic::Projectile> GetProjectile(
      std::shared_ptr<const Characteristics::WeaponInfo> weaponInfo);
  using Character::GetProjectile;

  [[nodiscard]] const EnemyData& Data() const override { return data_; }
  [[nodiscard]] const IEnemySettings& Settings() const { return *settings_; }
  [[nodiscard]] const ResistSystem::MobsResistsParams& ResistsParams() const override {
    return resistsParams_;
  }
  void SetResistsParams(ResistSystem::MobsResistsParams params) override {
    resistsParams_ = std::move(params);
  }
  void SetResists(ResistSystem::MobsResistsParams params) override { resistsParams_ = std::move(params); }
  [[nodiscard]] bool IsFrozen() const override { return isFrozen_; }
  void SetIsFrozen(bool value) override { isFrozen_ = value; }
  [[nodiscard]] ResistSystem::ResistWeaponMatchCharacteristic& ResistsWeaponMatchCharacteristic() {
    return *resistWeaponMatchCharacteristic_;
  }
  // Lets the enemy's view drop the loot of its death.
  void DropLoot(const Loot::Loot& loot) { lootDropped_.Emit(loot); }
  [[nodiscard]] Signal<const Loot::Loot&>& LootDropped() { return lootDropped_; }
  // Empties the weapon-match records.
  void ResetCharacteristics() { resistWeaponMatchCharacteristic_->Reset(); }
  // On death: disposes every held timed effect and forgets them, raising nothing.
  void Dispose() { DisposeActiveEffects(); }

 private:
  void TakeHit(const BattleLogic::HitInfo& hit);

  std::shared_ptr<ResistSystem::ResistWeaponMatchCharacteristic> resistWeaponMatchCharacteristic_;
  const BattleLogic::ActiveEffects::ActiveEffectsManager& activeEffectsManager_;
  EnemyData data_;
  std::shared_ptr<const IEnemySettings> settings_;
  Signal<const Loot::Loot&> lootDropped_;
  bool isFrozen_ = false;
  ResistSystem::MobsResistsParams resistsParams_;
};

}  // namespace TW::RH::CoreLogic::Characters
