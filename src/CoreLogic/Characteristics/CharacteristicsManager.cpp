/*
 * Combines hero, equipment, talent and upgrade values into the hero's battle numbers. Each formula
 * asks the managers anew and changes nothing, so results follow the current hero, gear and
 * upgrades without any refresh call. The sources differ from stat to stat: some formulas go
 * through GetStatValue, which adds equipment and hero, while others name their sources one by one.
 * Upgrades are read through UpgradeValue.
 */
#include "CoreLogic/Characteristics/CharacteristicsManager.h"

#include "Common/MathUtils.h"
#include "CoreLogic/BattleLogic/UpgradeStats/IUpgradeStatsManager.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"

namespace TW::RH::CoreLogic::Characteristics {

using BattleLogic::UpgradeStats::UpgradeType;
using Stats::Stat;

CharacteristicsManager::CharacteristicsManager(
    std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
    std::shared_ptr<Equipment::IEquipmentManager> equipmentManager,
    std::shared_ptr<Heroes::IHeroesManager> heroesManager,
    std::shared_ptr<Talents::ITalentManager> talentManager,
    std::shared_ptr<BattleLogic::UpgradeStats::IUpgradeStatsManager> upgradeStatsManager,
    std::shared_ptr<CoreLogic::Events::EventManager> eventManager)
    : Manager(std::move(state), std::move(log), std::move(eventManager)),
      equipmentManager_(std::move(equipmentManager)),
      heroesManager_(std::move(heroesManager)),
      talentManager_(std::move(talentManager)),
      upgradeStatsManager_(std::move(upgradeStatsManager)) {}

float CharacteristicsManager::GetHeroDamage(const std::string& heroId) const {
  return (heroesManager_->GetHeroAttack(heroId) + talentManager_->Damage() +
          equipmentManager_->GetStatValue(Stat::Damage) + UpgradeValue(UpgradeType::Attack)) *
         equipmentManager_->GetStatValue(Stat::DamageBonus);
}

float CharacteristicsManager::GetHeroHpBase(const std::string& heroId) const {
  return (heroesManager_->GetHeroHp(heroId) + talentManager_->MaxHealth() +
          equipmentManager_->GetStatValue(Stat::HP) + UpgradeValue(UpgradeType::Health)) *
         equipmentManager_->GetStatValue(Stat::HPBonus);
}

float CharacteristicsManager::GetHeroAttackSpeed() const {
  // The weapon's modifier stands above and below the fraction line alike.
  const float modifier = equipmentManager_->AttackSpeedModifier();
  const float bonus = equipmentManager_->AttackSpeedBonus();
  // A larger sum below the line means a shorter interval. With modifier 1, bonus 0.8, upgrades 9,
  // talents 10 and a hero stat of 1, this is 100 / (80 + 1 + 9 + 10 + 100) = 0.5 seconds. The
  // bonus is a fraction scaled by 100 here, while upgrades and talents are added as they come.
  return modifier * 100.0f /
         (bonus * 100.0f + modifier + UpgradeValue(UpgradeType::AttackSpeed) + talentManager_->AttackSpeed() +
          100.0f / heroesManager_->GetStatValue(Stat::AttackSpeed));
}

// Covers upgrades and the hero only, without weapon or talents. A hero stat of 0.5 and upgrades of
// 10 give 210, so a smaller hero stat raises the result.
float CharacteristicsManager::GetHeroAttackSpeedPercent() const {
  return UpgradeValue(UpgradeType::AttackSpeed) + 100.0f / heroesManager_->GetStatValue(Stat::AttackSpeed);
}

// Equipment has no part in this sum, whereas CritMultiplier takes equipment but no talents.
float CharacteristicsManager::CritChance() const {
  return heroesManager_->GetStatValue(Stat::CritChance) + UpgradeValue(UpgradeType::CriticalChance) +
         talentManager_->CriticalChance();
}

float CharacteristicsManager::CritMultiplier() const {
  return equipmentManager_->GetStatValue(Stat::CritMultiplier) +
         heroesManager_->GetStatValue(Stat::CritMultiplier) +
         UpgradeValue(UpgradeType::CriticalPercentDamage);
}

float CharacteristicsManager::HeadshotChance() const {
  return UpgradeValue(UpgradeType::HeadShot);
}

float CharacteristicsManager::DodgeChance() const {
  return GetStatValue(Stat::Dodge) + UpgradeValue(UpgradeType::Dodge);
}

float CharacteristicsManager::MoveSpeed() const {
  return GetStatValue(Stat::MoveSpeed) + UpgradeValue(UpgradeType::MoveSpeed);
}

// The hero's own stats are not consulted here; the range starts from the equipment's value.
float CharacteristicsManager::AttackRange() const {
  return equipmentManager_->AttackRange() + UpgradeValue(UpgradeType::AttackRange) + talentManager_->Range();
}

float CharacteristicsManager::HealingEffectBonusTalent() const {
  return talentManager_->HealingEffect() + GetStatValue(Stat::HealingEffect);
}

float CharacteristicsManager::CrystalsBattle() const {
  return equipmentManager_->GetStatValue(Stat::CrystalsBattle);
}

float CharacteristicsManager::GetStatValue(Stat stat) const {
  return equipmentManager_->GetStatValue(stat) + heroesManager_->GetStatValue(stat);
}

// The hero's overload returns `total` with its effects applied, so `total` is taken off again to
// leave just the gain. If it turns 100 into 115 and equipment gives 5, the result is 20.
float CharacteristicsManager::GetStatValueBonus(Stat stat, float total) const {
  return equipmentManager_->GetStatValue(stat) + (heroesManager_->GetStatValue(stat, total) - total);
}

// Each part is converted before adding, so fractions never join up: 10.6 and 5.7 give 15, not 16.
int32_t CharacteristicsManager::CollisionResistanceTalent() const {
  return TW::RH::Common::ClampToInt32(CollisionResistEquipment()) +
         TW::RH::Common::ClampToInt32(talentManager_->CollisionResistance());
}

int32_t CharacteristicsManager::InsprireTalent() const {
  return TW::RH::Common::ClampToInt32(talentManager_->Inspire());
}

float CharacteristicsManager::UpgradeValue(BattleLogic::UpgradeStats::UpgradeType type) const {
  return upgradeStatsManager_->GetSumOfValueByType(type);
}

}  // namespace TW::RH::CoreLogic::Characteristics

namespace TW::RH::CoreLogic::Container {

// One shared instance is enough, as it holds no per-caller state.
void RegisterCharacteristicsManager(ServiceCollection& services) {
  services.AddSingleton<Characteristics::CharacteristicsManager>();
}

}  // namespace TW::RH::CoreLogic::Container
