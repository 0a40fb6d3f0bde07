/*
 * The tests check how stat values are put together and how weapon settings reach a projectile. For
 * the stats, a test bed holds the inputs of heroes, equipment, upgrades and talents; a test fills
 * them, then builds the characteristics or a hero and compares the results. Inputs changed after a
 * hero is made are followed by a reload before the new values are read. The weapon tests start
 * from a default weapon, from the hero's worn weapon or from a projectile initialised by hand, and
 * check its flags, its counters and what is cleared on its return to the pool.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CoreLogic/BattleTestBed.h"
#include "CoreLogic/Stats/StatData.h"

namespace TW::RH::Tests::Battle {
namespace {

using CL::Characteristics::WeaponInfo;
using CL::Stats::StatKind;
using CL::Stats::StatTotal;

TEST(StatTotals, MultiplierStatsTakeEachShareOffWhatTheOthersLeave) {
  struct Case {
    StatKind kind;
    std::vector<float> values;
    float expected;
  };
  // A share of 1 leaves nothing for the others, so adding 0.3 keeps the total at 1. With no values
  // both kinds give 0.
  for (const Case& c :
       {Case{StatKind::Multiplier, {}, 0}, Case{StatKind::Multiplier, {0.2f}, 0.2f},
        Case{StatKind::Multiplier, {0.2f, 0.5f}, 0.6f}, Case{StatKind::Multiplier, {1.0f, 0.3f}, 1.0f},
        Case{StatKind::Addendum, {0.2f, 0.5f}, 0.7f}, Case{StatKind::Addendum, {}, 0}}) {
    StatTotal total(c.kind);
    for (float v : c.values) total.Add(v);
    EXPECT_FLOAT_EQ(total.Value(), c.expected) << c.values.size();
  }
}

// Seconds between shots: m x 100 / (b x 100 + m + upgrades + talent + 100 / hero attack speed).
TEST(CharacterStats, AttackIntervalTable) {
  struct Case {
    float modifier, bonus, upgrades, talent, heroSpeed;
    float expected;
  };
  // In the last row all terms but the talent take part: 0.5 x 100 = 50 over 0.2 x 100 + 0.5 + 4 +
  // 100 / 4 = 49.5. The modifier stands on both sides of the fraction, so doubling it does not
  // quite double the interval.
  for (const Case& c : {Case{1, 0, 0, 0, 1, 100.0f / 101.0f}, Case{2, 0, 0, 0, 1, 200.0f / 102.0f},
                        Case{1, 0.5f, 0, 0, 1, 100.0f / 151.0f}, Case{1, 0, 10, 5, 1, 100.0f / 116.0f},
                        Case{1, 0, 0, 0, 2, 100.0f / 51.0f}, Case{0.5f, 0.2f, 4, 0, 4, 50.0f / 49.5f}}) {
    BattleTestBed bed;
    bed.equipment->attackSpeedModifier = c.modifier;
    bed.equipment->stats[Stat::AttackSpeedBonus] = c.bonus;
    bed.upgrades->sums[UpgradeType::AttackSpeed] = c.upgrades;
    bed.talents->attackSpeed = c.talent;
    bed.heroes->stats[Stat::AttackSpeed] = c.heroSpeed;
    const auto manager = bed.Characteristics();
    EXPECT_FLOAT_EQ(manager->GetHeroAttackSpeed(), c.expected)
        << c.modifier << " " << c.bonus << " " << c.heroSpeed;
    // The percent takes in the upgrades and the hero speed but leaves the talent out: the fourth
    // row gives 10 + 100 = 110, not 115.
    EXPECT_FLOAT_EQ(manager->GetHeroAttackSpeedPercent(), c.upgrades + 100.0f / c.heroSpeed);
  }
}

// Nearly every value is different, so a source that is left out or counted twice changes a result.
TEST(CharacterStats, TheFourSourcesCombine) {
  BattleTestBed bed;
  bed.heroes->attack = 10;
  bed.heroes->hp = 100;
  bed.talents->damage = 2;
  bed.talents->maxHealth = 20;
  // Assigning the whole map drops any entry it held before, so just these item stats count.
  bed.equipment->stats = {{Stat::Damage, 3},    {Stat::DamageBonus, 1.5f},
                          {Stat::HP, 30},       {Stat::HPBonus, 2},
                          {Stat::Dodge, 0.1f},  {Stat::CritMultiplier, 1},
                          {Stat::MoveSpeed, 1}, {Stat::CollisionResistance, 2.7f}};
  bed.upgrades->sums = {{UpgradeType::Attack, 5},
                        {UpgradeType::Health, 50},
                        {UpgradeType::Dodge, 0.05f},
                        {UpgradeType::CriticalChance, 0.1f},
                        {UpgradeType::HeadShot, 0.02f},
                        {UpgradeType::MoveSpeed, 0.5f},
                        {UpgradeType::CriticalPercentDamage, 0.25f}};
  bed.heroes->stats[Stat::CritChance] = 0.05f;
  bed.heroes->stats[Stat::CritMultiplier] = 0.5f;
  bed.heroes->stats[Stat::Dodge] = 0.02f;
  bed.talents->criticalChance = 0.01f;
  bed.talents->collisionResistance = 1.9f;
  bed.talents->inspire = 7.8f;
  const auto m = bed.Characteristics();
  // The flat parts of all four sources are summed before the item bonus multiplies them: 20 x 1.5
  // = 30. The health below works the same way, 200 x 2 = 400.
  EXPECT_FLOAT_EQ(m->DamageBase(), (10 + 2 + 3 + 5) * 1.5f);
  EXPECT_FLOAT_EQ(m->HpBase(), (100 + 20 + 30 + 50) * 2.0f);
  EXPECT_FLOAT_EQ(m->CritChance(), 0.05f + 0.1f + 0.01f);
  EXPECT_FLOAT_EQ(m->CritMultiplier(), 1 + 0.5f + 0.25f);
  EXPECT_FLOAT_EQ(m->HeadshotChance(), 0.02f);
  EXPECT_FLOAT_EQ(m->DodgeChance(), 0.1f + 0.02f + 0.05f);
  EXPECT_FLOAT_EQ(m->MoveSpeed(), 1.5f);
  // Each part is cut to a whole number before the sum: 2.7 and 1.9 give 2 + 1 = 3, while cutting
  // the sum of 4.6 would give 4.
  EXPECT_EQ(m->CollisionResistanceTalent(), 2 + 1);
  EXPECT_EQ(m->InsprireTalent(), 7);
}

// A level bonus is a percentage of the hero's attack, turned into flat damage: 25 percent of 40 is
// 10. The item values are added as they are.
TEST(CharacterStats, LevelBonusesOfKindDamageAreTakenAgainstTheHeroDamage) {
  BattleTestBed bed;
  bed.heroes->attack = 40;
  // Written as whole percent, 25 and not 0.25.
  bed.heroes->levelPercent[Stat::AirbornDamageBonus] = 25;
  bed.equipment->stats[Stat::AirbornDamageBonus] = 1;
  bed.equipment->stats[Stat::AirbornDamage] = 2;
  const auto hero = bed.MakeHero();
  // 2 flat + 1 from the items + 25 percent of 40.
  EXPECT_FLOAT_EQ(hero->ProjectileDamageCharacteristic()->AirborneBonus, 2 + 1 + 10);
  // No source sets a melee value, so it must stay 0 and take nothing from the airborne bonus.
  EXPECT_FLOAT_EQ(hero->ProjectileDamageCharacteristic()->MeleeBonus, 0);
}

TEST(CharacterStats, TheHeroResistancesAreSetAtSetupAndReload) {
  BattleTestBed bed;
  bed.equipment->stats[Stat::ProjectileResistance] = 0.2f;
  bed.equipment->stats[Stat::ProjectileResistanceBonus] = 0.5f;
  bed.equipment->stats[Stat::DamageResistance] = 0.1f;
  const auto hero = bed.MakeHero();
  EXPECT_FLOAT_EQ(hero->ProjectileDamageResistance(), 0.3f);
  EXPECT_FLOAT_EQ(hero->DamageResistance(), 0.1f);
  // Changed after the hero was made, so it takes the reload to bring it in: 0.1 from the items
  // plus 0.2 from the hero gives 0.3.
  bed.heroes->stats[Stat::DamageResistance] = 0.2f;
  hero->ReloadCharacteristics();
  EXPECT_FLOAT_EQ(hero->DamageResistance(), 0.3f);
}

TEST(CharacterStats, AReloadKeepsTheDamageBonusAndRecomputesTheHeadshotChance) {
  BattleTestBed bed;
  const auto hero = bed.MakeHero();
  // This reference is kept across the reload, so the reload has to update the same object in
  // place. A new object would leave the checks below reading an old one.
  auto& damage = *hero->ProjectileDamageCharacteristic();
  damage.SetDamageBonus(1.4f);
  // Set by hand to values that the sources do not give. After the reload the chance is the
  // upgrade's 0.05 and not 0.3 or 0.35, and the chance at death is back to 0.
  damage.SetHeadshotChance(0.3f);
  damage.HeadshotAtDeathChance = 0.5f;
  bed.upgrades->sums[UpgradeType::HeadShot] = 0.05f;
  hero->ReloadCharacteristics();
  EXPECT_FLOAT_EQ(damage.DamageBonus(), 1.4f);
  EXPECT_FLOAT_EQ(damage.HeadshotChance(), 0.05f);
  EXPECT_FLOAT_EQ(damage.HeadshotAtDeathChance, 0);
}

// These are the values a weapon has before any equipment or skill changes it. The return
// multiplier is already 0.3 although returning is off.
TEST(Weapons, AFreshWeaponFiresOneFrontProjectileWithoutLoss) {
  const WeaponInfo weapon;
  EXPECT_EQ(weapon.ArrowSequenceLength, 1);
  EXPECT_EQ(weapon.FrontArrowCount, 1);
  EXPECT_EQ(
      weapon.DiagonalArrowsCount + weapon.SideArrowsCount + weapon.RearArrowsCount + weapon.ShotgunShotsCount,
      0);
  EXPECT_FALSE(weapon.IsBouncing || weapon.IsRicocheting || weapon.IsPiercing || weapon.CanReturn);
  EXPECT_FLOAT_EQ(weapon.AdditionalArrowMultiplier, 0);
  EXPECT_FLOAT_EQ(weapon.SequenceMultiplier, 0);
  EXPECT_FLOAT_EQ(weapon.ReturnMultiplier, 0.3f);
  EXPECT_TRUE(weapon.ActiveEffects.empty());
}

// The traits are followed through two steps, from the equipment to the hero's weapon info and from
// there to a projectile the hero fires.
TEST(Weapons, TheHeroWeaponCarriesTheWornWeaponTraits) {
  BattleTestBed bed;
  bed.equipment->knockBack = 1.5f;
  bed.equipment->returnable = true;
  bed.equipment->weaponId = "chakram";
  const auto hero = bed.MakeHero();
  const WeaponInfo& weapon = *hero->WeaponCharacteristic()->Info();
  EXPECT_FLOAT_EQ(weapon.KnockBackDistance, 1.5f);
  EXPECT_TRUE(weapon.CanReturn);
  EXPECT_EQ(weapon.WeaponId, "chakram");
  EXPECT_EQ(weapon.WeaponType, CL::Equipment::WeaponType::Knife);
  const auto projectile = hero->GetProjectile(CL::BattleLogic::ProjectileType::Main);
  EXPECT_TRUE(projectile->CanKnockBack());
  EXPECT_TRUE(projectile->CanReturn());
}

// Both parts of the pair count: the repeated pair is dropped, but "fire" under another first id is
// a new entry, which makes two.
TEST(Weapons, AnEffectPairIsAddedOnce) {
  WeaponInfo weapon;
  weapon.AddEffectData("fire_arrows", "fire");
  weapon.AddEffectData("fire_arrows", "fire");
  weapon.AddEffectData("poison_arrows", "fire");
  EXPECT_EQ(weapon.ActiveEffects.size(), 2u);
}

// The same count of 1 is read in two ways. Ricochet and pierce are refused from the start, whereas
// bouncing is allowed until one bounce has been used.
TEST(Weapons, CountsOfOneNeverRicochetOrPierceButBounceOnce) {
  auto weapon = std::make_shared<WeaponInfo>();
  weapon->IsRicocheting = weapon->IsPiercing = weapon->IsBouncing = true;
  weapon->RicochetCount = weapon->PiercingCount = weapon->BounceCount = 1;
  CL::BattleLogic::Projectile projectile;
  projectile.Init(nullptr, nullptr, weapon, nullptr, nullptr, nullptr, CL::BattleLogic::ProjectileType::Side);
  EXPECT_FALSE(projectile.CanRicochet());
  EXPECT_FALSE(projectile.CanPierce());
  EXPECT_TRUE(projectile.CanBounce());
  projectile.OnBounced();
  EXPECT_FALSE(projectile.CanBounce());
  // The bounce leaves the speed unchanged.
  EXPECT_FLOAT_EQ(projectile.SpeedMultiplier(), 1);
}

// A pooled projectile is used again, so nothing of the last flight may stay: weapon, return flag,
// type and bounces are all back to their first state.
TEST(Weapons, ReturningToThePoolClearsTheFlight) {
  auto weapon = std::make_shared<WeaponInfo>();
  weapon->IsBouncing = true;
  weapon->BounceCount = 3;
  auto projectile = std::make_shared<CL::BattleLogic::Projectile>();
  int returned = 0;
  // Started as Side, so that the type found afterwards, Main, can only come from the reset.
  projectile->Init(nullptr, nullptr, weapon, nullptr, nullptr, nullptr,
                   CL::BattleLogic::ProjectileType::Side);
  projectile->SetReturnCallback([&](const std::shared_ptr<CL::Common::Pooling::IPoolItem>&) { ++returned; });
  // One of three bounces is used. Two would be left, so the refusal at the end comes from the
  // clearing and not from a spent count.
  projectile->OnBounced();
  projectile->OnReturn();
  projectile->ReturnToPool();
  EXPECT_EQ(returned, 1);
  EXPECT_FALSE(projectile->WeaponInfo());
  EXPECT_FALSE(projectile->IsReturn());
  EXPECT_EQ(projectile->Type(), CL::BattleLogic::ProjectileType::Main);
  EXPECT_FALSE(projectile->CanBounce());
}

}  // namespace
}  // namespace TW::RH::Tests::Battle
