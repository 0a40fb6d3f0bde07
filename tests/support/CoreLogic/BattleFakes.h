// Fakes of what the battle characters read of the progression managers and the battle session, and
// the building of ability effects from rows written in place.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "CoreLogic/BattleLogic/Abilities/EffectBuilder.h"
#include "CoreLogic/BattleLogic/IBattleManager.h"
#include "CoreLogic/BattleLogic/Projectiles.h"
#include "CoreLogic/BattleLogic/UpgradeStats/IUpgradeStatsManager.h"
#include "CoreLogic/Characteristics/IDeathInfoProvider.h"
#include "CoreLogic/Characters/ICharacter.h"
#include "CoreLogic/Currency/ICurrencyManager.h"
#include "CoreLogic/Equipment/IEquipmentManager.h"
#include "CoreLogic/Heroes/IHeroesManager.h"
#include "CoreLogic/Talents/ITalentManager.h"

namespace TW::RH::Tests::Battle {

namespace CL = TW::RH::CoreLogic;
using CL::BattleLogic::UpgradeStats::UpgradeType;
using CL::Stats::Stat;

// Worn equipment whose answers come from the public fields, so a test assigns a field and the next
// read shows it. Nothing is really worn here: Equip changes nothing, CanEquipment refuses and
// GetEquipedItems is empty. Grants of abilities are given through the abilities map instead.
struct FakeEquipment : CL::Equipment::IEquipmentManager {
  float GetStatValue(Stat stat) const override {
    const auto it = stats.find(stat);
    // An entry in stats wins even when it is 0: with stats[Stat::HPBonus] = 0 the answer is 0, and
    // erasing the entry brings back 1. Code that multiplies by this value would then get zero
    // health.
    if (it != stats.end()) return it->second;
    // The stats that multiply hero damage and health default to 1, as the stats table gives them.
    return stat == Stat::DamageBonus || stat == Stat::HPBonus ? 1.0f : 0.0f;
  }
  // Answers from the stats map, unlike AttackSpeedModifier, which has its own field. Set
  // stats[Stat::AttackSpeedBonus] to change it; left out, it is 0.
  float AttackSpeedBonus() const override { return GetStatValue(Stat::AttackSpeedBonus); }
  float ItemDamageModifier() const override { return itemDamageModifier; }
  float AttackSpeedModifier() const override { return attackSpeedModifier; }
  float AttackRange() const override { return attackRange; }
  float KnockBackDistance() const override { return knockBack; }
  bool IsReturnableWeapon() const override { return returnable; }
  CL::Equipment::WeaponType GetWeaponType() const override { return CL::Equipment::WeaponType::Knife; }
  const std::string& GetWeaponId() const override { return weaponId; }
  std::vector<std::string> GetEquipmentWithAbility(const std::string& abilityId) const override {
    // Uses find rather than operator[], which the const method could not call, so asking for an
    // unknown ability gives an empty list and adds no key.
    const auto it = abilities.find(abilityId);
    return it == abilities.end() ? std::vector<std::string>{} : it->second;
  }
  void UpdateStatsAndAbilities() override {
    // Counted before the callback runs, so a callback that reads updates already sees this call.
    // The test for an empty onUpdate is needed because calling an empty std::function throws
    // std::bad_function_call.
    ++updates;
    if (onUpdate) onUpdate();
  }
  // Hands out the field itself. No method of this fake raises it, so changing stats or abilities
  // tells listeners nothing until the test raises itemChanged.
  TW::RH::Common::Signal<>& ItemChanged() override { return itemChanged; }
  bool CanEquipment(CL::Equipment::EquipmentType, CL::Equipment::EquipmentPlace& place) const override {
    // The out parameter is written even though the answer is false, so a caller that reads it
    // regardless gets None and not an old value.
    place = CL::Equipment::EquipmentPlace::None;
    return false;
  }
  void Equip(const CL::Equipment::EquipmentItemInfo&, CL::Equipment::EquipmentPlace) override {}
  std::vector<std::pair<CL::Equipment::EquipmentPlace, CL::Equipment::EquipmentItemInfo>> GetEquipedItems()
      const override {
    return {};
  }

  std::map<Stat, float> stats;
  float itemDamageModifier = 1.0f;
  float attackSpeedModifier = 1.0f;
  float attackRange = 6.0f;
  float knockBack = 0.0f;
  bool returnable = false;
  std::string weaponId = "knife";
  // Ability id to the worn items that grant it, in wearing order.
  std::map<std::string, std::vector<std::string>> abilities;
  int updates = 0;
  // Stands for the session applying the default and equipment abilities.
  std::function<void()> onUpdate;
  TW::RH::Common::Signal<> itemChanged;
};

// The current hero as plain fields. Health and attack ignore the hero id they are asked for, so
// two heroes cannot differ within one instance.
struct FakeHeroes : CL::Heroes::IHeroesManager {
  const std::string& CurrentHero() const override { return current; }
  std::string GetCurrentHeroSkin() const override { return skin; }
  float GetStatValue(Stat stat) const override {
    const auto it = stats.find(stat);
    return it == stats.end() ? 0.0f : it->second;
  }
  // Applies the level percent on top of a running value: with levelPercent[stat] = 25, a total of
  // 200 becomes 200 * 1.25 = 250. A stat with no entry gives the total back unchanged, and a
  // negative percent lowers it.
  float GetStatValue(Stat stat, float total) const override {
    const auto it = levelPercent.find(stat);
    return it == levelPercent.end() ? total : total * (1.0f + it->second / 100.0f);
  }
  float GetHeroHp(const std::string&) const override { return hp; }
  float GetHeroAttack(const std::string&) const override { return attack; }
  void ApplyReward(const std::vector<std::string>&) override {}
  StartingEquipment GetCurrentHeroEquipments() const override { return {}; }
  std::string GetCurrentCharacterDefaultAbilityId() const override { return {}; }

  std::string current = "hero_1";
  std::string skin = "hero_1_default";
  // A missing stat reads as 0, so without this entry attack speed would be 0. Assigning a whole
  // new map drops it; add to the map with stats[...] to keep it.
  std::map<Stat, float> stats{{Stat::AttackSpeed, 1.0f}};
  // Level effects: a percent of the running value per stat.
  std::map<Stat, float> levelPercent;
  float hp = 100.0f;
  float attack = 10.0f;
};

// Talents that add nothing until a test sets a field, since the fields start at 0. The getters
// pass the numbers on unscaled.
struct FakeTalents : CL::Talents::ITalentManager {
  float MaxHealth() const override { return maxHealth; }
  float Damage() const override { return damage; }
  float HealingEffect() const override { return healingEffect; }
  float CollisionResistance() const override { return collisionResistance; }
  float AttackSpeed() const override { return attackSpeed; }
  float Inspire() const override { return inspire; }
  float Range() const override { return range; }
  float Vampirism() const override { return vampirism; }
  float PercentRegeneration() const override { return percentRegeneration; }
  float CriticalChance() const override { return criticalChance; }
  float Ability() const override { return ability; }
  float EquipmentCharacteristic() const override { return equipmentCharacteristic; }

  float maxHealth = 0, damage = 0, healingEffect = 0, collisionResistance = 0, attackSpeed = 0, inspire = 0,
        range = 0, vampirism = 0, percentRegeneration = 0, criticalChance = 0, ability = 0,
        equipmentCharacteristic = 0;
};

// Holds the finished sum for each upgrade type; nothing is added up here, so setting a type twice
// keeps only the second value. A type that was not set gives 0.
struct FakeUpgrades : CL::BattleLogic::UpgradeStats::IUpgradeStatsManager {
  float GetSumOfValueByType(UpgradeType type) const override {
    const auto it = sums.find(type);
    return it == sums.end() ? 0.0f : it->second;
  }
  std::map<UpgradeType, float> sums;
};

struct FakeCurrency : CL::Currency::ICurrencyManager {
  int64_t MaxHeroProgressCurrencyAmount() const override { return capacity; }
  // The value is a change and not a new maximum: from 0, calls with 10 and then -3 leave 7. There
  // is no floor, so a larger negative change takes the capacity below zero.
  void ChangeMaxHeroCurrencyAmount(int32_t value) override { capacity += value; }
  int64_t capacity = 0;
};

// Makes a new projectile for each request and keeps no pointer to it, so its life is up to the
// callers. It refers to the manager without owning it, and the manager must outlive both this
// system and the projectiles made here.
struct FakeProjectiles : CL::BattleLogic::IProjectilesSystem {
  explicit FakeProjectiles(CL::BattleLogic::IBattleManager& manager) : manager_(manager) {}
  std::shared_ptr<CL::BattleLogic::Projectile> GetProjectile(
      std::shared_ptr<CL::BattleLogic::ActiveEffects::IEffectApplier> effectApplier,
      std::shared_ptr<CL::BattleLogic::IProjectileDamageApplier> character,
      std::shared_ptr<const CL::Characteristics::WeaponInfo> weaponInfo,
      std::shared_ptr<CL::Characteristics::BaseProjectileDamageCharacteristic> damage,
      std::shared_ptr<CL::Characteristics::BaseHealthCharacteristic> ownerHealth,
      CL::BattleLogic::ProjectileType type) override {
    auto projectile = std::make_shared<CL::BattleLogic::Projectile>();
    // Init must come before the projectile is handed out, as it supplies the applier, weapon,
    // damage and owner. The shared pointers were taken by value and are moved on, so they are
    // empty after this call.
    projectile->Init(std::move(effectApplier), std::move(character), std::move(weaponInfo), &manager_,
                     std::move(damage), std::move(ownerHealth), type);
    return projectile;
  }
  std::shared_ptr<CL::BattleLogic::SimpleProjectile> GetSimpleProjectile(
      std::shared_ptr<CL::BattleLogic::ActiveEffects::IEffectApplier> effectApplier,
      std::shared_ptr<CL::BattleLogic::IProjectileDamageApplier> damageApplier) override {
    auto projectile = std::make_shared<CL::BattleLogic::SimpleProjectile>();
    // A simple projectile gets null for both the damage and the owner's health, and its type is
    // fixed to Main. The weapon is copied and not moved, because defaultWeapon has to serve the
    // next call too.
    projectile->Init(std::move(effectApplier), std::move(damageApplier), defaultWeapon, &manager_, nullptr,
                     nullptr, CL::BattleLogic::ProjectileType::Main);
    return projectile;
  }
  // One weapon shared by the simple projectiles of this system. Replacing the pointer affects
  // those made afterwards.
  std::shared_ptr<const CL::Characteristics::WeaponInfo> defaultWeapon =
      std::make_shared<CL::Characteristics::WeaponInfo>();

 private:
  CL::BattleLogic::IBattleManager& manager_;
};

struct FakeBattleManager : CL::BattleLogic::IBattleManager {
  // Returns the field by reference, so a generator assigned to random is seen by the next call.
  // Whoever copied the pointer earlier goes on drawing from the old one.
  const std::shared_ptr<TW::RH::Common::SystemRandom>& Random() const override { return random; }
  CL::BattleLogic::IProjectilesSystem* ProjectilesSystem() override { return &projectiles; }
  TW::RH::Common::Signal<>& StageCompleted() override { return stageCompleted; }
  CL::BattleLogic::CheatManager& CheatManager() override { return cheats; }

  // The session's generator.
  std::shared_ptr<TW::RH::Common::SystemRandom> random = std::make_shared<TW::RH::Common::SystemRandom>(1);
  // The manager is still being constructed here, which works because FakeProjectiles only stores
  // the reference and does not call through it in its constructor.
  FakeProjectiles projectiles{*this};
  TW::RH::Common::Signal<> stageCompleted;
  CL::BattleLogic::CheatManager cheats;
};

// The boss and dividing flags are settable, while calling minions and hiding the health bar stay
// off. The dividing flag and the list of resulting enemies are independent, so a test of dividing
// sets both.
struct FakeEnemySettings : CL::Characters::IEnemySettings {
  bool IsBoss() const override { return boss; }
  bool IsDividing() const override { return dividing; }
  bool IsCallMinions() const override { return false; }
  bool IsHideHpBar() const override { return false; }
  const std::vector<std::string>& DividingResultEnemiesId() const override { return into; }
  bool boss = false;
  bool dividing = false;
  std::vector<std::string> into;
};

// Lets a test announce a death by raising died itself, with no character involved.
struct FakeDeaths : CL::Characteristics::IDeathInfoProvider {
  TW::RH::Common::Signal<>& Died() override { return died; }
  TW::RH::Common::Signal<> died;
};

// An effect row of `kind` with its parameters as texts.
[[nodiscard]] inline CL::BattleLogic::Abilities::AbilityEffectData EffectRow(
    CL::BattleLogic::Abilities::EffectKind kind, std::unordered_map<std::string, std::string> parameters,
    std::string abilityId = "ability") {
  CL::BattleLogic::Abilities::AbilityEffectData row;
  row.AbilityId = std::move(abilityId);
  row.kind_ = kind;
  // The texts are stored as given, with no parsing or check here, so a misspelt parameter name
  // passes this point unnoticed.
  row.parameters_ = std::move(parameters);
  return row;
}

// Goes through EffectBuilder and not a constructor, so the effect is made from its row by kind.
// The kinds are not registered here; BattleTestBed does that in its constructor by calling
// RegisterEffects.
[[nodiscard]] inline std::shared_ptr<CL::BattleLogic::Abilities::Effect> BuildEffect(
    CL::BattleLogic::Abilities::EffectKind kind, std::unordered_map<std::string, std::string> parameters,
    std::string abilityId = "ability") {
  return CL::BattleLogic::Abilities::EffectBuilder::CreateInstance(
      EffectRow(kind, std::move(parameters), std::move(abilityId)));
}

}  // namespace TW::RH::Tests::Battle
