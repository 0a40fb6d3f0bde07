// `CharacteristicsManager` is the one place where the selected hero, the worn equipment, the talents and
// the bought stat upgrades are combined into the hero's battle numbers. It keeps no values: every member
// is computed from its four sources at each call.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "CoreLogic/Equipment/IEquipmentManager.h"
#include "CoreLogic/Heroes/IHeroesManager.h"
#include "CoreLogic/Manager.h"
#include "CoreLogic/Talents/ITalentManager.h"

namespace TW::RH::CoreLogic::BattleLogic::UpgradeStats {
class IUpgradeStatsManager;
enum class UpgradeType : int32_t;
}  // namespace TW::RH::CoreLogic::BattleLogic::UpgradeStats

namespace TW::RH::CoreLogic::Characteristics {

class CharacteristicsManager : public Manager {
 public:
  // The four sources must not be null.
  CharacteristicsManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                         std::shared_ptr<Equipment::IEquipmentManager> equipmentManager,
                         std::shared_ptr<Heroes::IHeroesManager> heroesManager,
                         std::shared_ptr<Talents::ITalentManager> talentManager,
                         std::shared_ptr<BattleLogic::UpgradeStats::IUpgradeStatsManager> upgradeStatsManager,
                         std::shared_ptr<CoreLogic::Events::EventManager> eventManager);

  void Dispose() override {}

  // (hero attack + talent damage + equipment damage + attack upgrades) x equipment damage bonus.
  [[nodiscard]] float GetHeroDamage(const std::string& heroId) const;
  // (hero health + talent health + equipment health + health upgrades) x equipment health bonus.
  [[nodiscard]] float GetHeroHpBase(const std::string& heroId) const;
  [[nodiscard]] float DamageBase() const { return GetHeroDamage(heroesManager_->CurrentHero()); }
  [[nodiscard]] float HpBase() const { return GetHeroHpBase(heroesManager_->CurrentHero()); }
  // Seconds between two shots. The hero's AttackSpeed stat must be above 0 in the data.
  [[nodiscard]] float GetHeroAttackSpeed() const;
  [[nodiscard]] float AttackSpeed() const { return GetHeroAttackSpeed(); }
  [[nodiscard]] float GetHeroAttackSpeedPercent() const;
  [[nodiscard]] float CritChance() const;
  [[nodiscard]] float CritMultiplier() const;
  [[nodiscard]] float HeadshotChance() const;
  [[nodiscard]] float DodgeChance() const;
  [[nodiscard]] float MoveSpeed() const;
  [[nodiscard]] float AttackRange() const;
  [[nodiscard]] float Vampirism() const { return talentManager_->Vampirism(); }
  [[nodiscard]] float PercentRegeneration() const { return talentManager_->PercentRegeneration(); }
  [[nodiscard]] float HealingEffectBonusTalent() const;
  [[nodiscard]] float CrystalsBattle() const;
  [[nodiscard]] float ItemDamageModifier() const { return equipmentManager_->ItemDamageModifier(); }
  [[nodiscard]] float KnockBackDistance() const { return equipmentManager_->KnockBackDistance(); }
  [[nodiscard]] bool IsReturnableWeapon() const { return equipmentManager_->IsReturnableWeapon(); }
  [[nodiscard]] Equipment::WeaponType WeaponType() const { return equipmentManager_->GetWeaponType(); }
  [[nodiscard]] const std::string& WeaponId() const { return equipmentManager_->GetWeaponId(); }
  // Equipment plus hero value of the stat.
  [[nodiscard]] float GetStatValue(Stats::Stat stat) const;
  // Equipment value plus what the hero's level effects of the stat add to `total`.
  [[nodiscard]] float GetStatValueBonus(Stats::Stat stat, float total) const;
  [[nodiscard]] float ProjectileDamageResistance() const {
    return GetStatValue(Stats::Stat::ProjectileResistance);
  }
  [[nodiscard]] float ProjectileResistanceBonus() const {
    return GetStatValue(Stats::Stat::ProjectileResistanceBonus);
  }
  [[nodiscard]] float DamageResistance() const { return GetStatValue(Stats::Stat::DamageResistance); }
  [[nodiscard]] float CollisionResistEquipment() const {
    return GetStatValue(Stats::Stat::CollisionResistance);
  }
  // Whole part of the equipment and hero collision resistance plus whole part of the talent's.
  [[nodiscard]] int32_t CollisionResistanceTalent() const;
  [[nodiscard]] int32_t InsprireTalent() const;
  [[nodiscard]] float TalentInspire() const { return talentManager_->Inspire(); }

  [[nodiscard]] const std::string& CurrentHero() const { return heroesManager_->CurrentHero(); }
  [[nodiscard]] float UpgradeValue(BattleLogic::UpgradeStats::UpgradeType type) const;

 private:
  std::shared_ptr<Equipment::IEquipmentManager> equipmentManager_;
  std::shared_ptr<Heroes::IHeroesManager> heroesManager_;
  std::shared_ptr<Talents::ITalentManager> talentManager_;
  std::shared_ptr<BattleLogic::UpgradeStats::IUpgradeStatsManager> upgradeStatsManager_;
};

}  // namespace TW::RH::CoreLogic::Characteristics
