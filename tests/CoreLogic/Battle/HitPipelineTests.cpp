/*
 * Follows a hit from the roll to the health it lands on, for shots of the hero, shots and contact
 * of enemies, and a pet. The table builds both characters, configures the weapon, plays the
 * projectile's bounces, ricochets and return, and then applies the damage while a connection
 * records what the target's health was asked to take. The separate tests cover cheats, the data a
 * hit carries, bonuses by monster kind, modifiers and the minimum damage of a HitInfo. Random
 * rolls are scripted before the hero is made, which makes the kind of each hit predictable.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

#include "CoreLogic/BattleTestBed.h"

namespace TW::RH::Tests::Battle {
namespace {

using CL::BattleLogic::ProjectileType;
using CL::Characteristics::BaseHealthCharacteristic;

// Keeps the last hit and a running count, so a test can notice a hit that was announced twice.
struct Taken {
  float value = 0;
  float applied = 0;
  HitType kind = HitType::None;
  int count = 0;
};

// The callback holds a reference to taken, so taken has to outlive the connection; the tests
// declare it first.
[[nodiscard]] TW::RH::Common::Connection Record(BaseHealthCharacteristic& health, Taken& taken) {
  return health.DamageReceived().Connect([&taken](float value, float applied, HitType kind, const HitInfo&) {
    // The right side is built from the old count before the assignment, so the count survives
    // while the other fields are overwritten.
    taken = {value, applied, kind, taken.count + 1};
  });
}

// Picks the shooter, and with it the target and the source of the random number.
enum class Road { HeroShot, EnemyShot };

struct HitCase {
  std::string name = {};
  Road road = Road::HeroShot;
  // The hero's roll on its shot, or the session's dodge draw on an enemy's shot.
  double draw = 0.9;
  // The hero's damage.
  float critChance = 0, critMultiplier = 2, headshotChance = 0, atDeathChance = 0, atDeathHp = 0,
        damageBonus = 1;
  float vampirism = 0;
  // The enemy.
  float enemyHealth = 100;
  bool boss = false;
  bool hitBefore = false;
  float resist = 0, weakness = 0;
  float enemyDamage = 10;
  // The weapon and the projectile's flight.
  ProjectileType type = ProjectileType::Main;
  // Both are shares taken off the damage, not factors: 0.25 and 0.2 turn 10 into 10 x 0.75 x 0.8 =
  // 6.
  float front = 0, sequence = 0;
  int bounces = 0;
  float bounceMultiplier = 1;
  int ricochets = 0;
  // The loss grows with the number of ricochets: with 0.3 the first deals 10 x 0.7 = 7 and the
  // second 10 x 0.4 = 4.
  float ricochetLoss = 0;
  bool returning = false;
  // The hero's intake.
  float projectileResistance = 0, projectileResistanceBonus = 0, damageResistance = 0, damageReduce = 0,
        dodge = 0;
  // Expected: what the target's health was asked to take, and the hero's health after.
  HitType kind = HitType::Normal;
  // The value announced before it is limited to the health that is left, so an overkill shows in
  // full, such as 120 on an enemy with 100.
  float value = 0;
  // The table starts the hero at 50, so on the hero's own shots this default also states that
  // shooting costs and heals nothing.
  float heroHealth = 50;
};

void PrintTo(const HitCase& c, std::ostream* os) {
  *os << c.name;
}

class HitTable : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTable, DealsWhatTheTableSays) {
  const HitCase& c = GetParam();
  BattleTestBed bed;
  bed.talents->vampirism = c.vampirism;
  bed.upgrades->sums[UpgradeType::Dodge] = c.dodge;
  bed.equipment->stats[Stat::ProjectileResistance] = c.projectileResistance;
  bed.equipment->stats[Stat::ProjectileResistanceBonus] = c.projectileResistanceBonus;
  bed.equipment->stats[Stat::DamageResistance] = c.damageResistance;
  // One number decides the whole shot. If a headshot is ruled out, the same draw is still compared
  // with the crit chance, so 0.05 becomes a crit at a chance of 0.2.
  if (c.road == Road::HeroShot) bed.ScriptHeroRolls({c.draw});
  // Scripted just for rows with a dodge chance, since a chance of zero draws nothing.
  if (c.road == Road::EnemyShot && c.dodge != 0) bed.ScriptSessionDraws({c.draw});
  const auto hero = bed.MakeHero();
  // Half of the maximum leaves room for a vampirism heal to show.
  hero->HealthCharacteristic()->SetHealth(50);
  hero->HealthCharacteristic()->SetDamageReduce(c.damageReduce);
  auto& damage = *hero->ProjectileDamageCharacteristic();
  damage.CritChance = c.critChance;
  damage.CritMultiplier = c.critMultiplier;
  damage.SetHeadshotChance(c.headshotChance);
  damage.HeadshotAtDeathChance = c.atDeathChance;
  damage.HeadshotAtDeathHp = c.atDeathHp;
  damage.SetDamageBonus(c.damageBonus);

  const auto enemy = bed.MakeEnemy({.maxHp = 100, .projectileDamage = c.enemyDamage, .boss = c.boss});
  // Sets the points left, while the maximum stays at 100, so 25 here means a fraction of 0.25 for
  // the headshot at death.
  enemy->BaseHealthCharacteristic()->SetHealth(c.enemyHealth);
  CL::ResistSystem::MobsResistsParams resists;
  if (c.resist != 0) resists.Resistance.insert_or_assign("physical", c.resist);
  if (c.weakness != 0) resists.Weakness.insert_or_assign("physical", c.weakness);
  enemy->SetResists(resists);
  // Marks the enemy as already hit without changing the numbers. The kind matters: a Normal hit of
  // 0 would be raised to 1, while an Ability hit stays at 0.
  if (c.hitBefore) enemy->Hit(HitInfo(HitType::Ability, 0));

  auto weapon = std::make_shared<CL::Characteristics::WeaponInfo>();
  weapon->AdditionalArrowMultiplier = c.front;
  weapon->SequenceMultiplier = c.sequence;
  weapon->IsBouncing = c.bounces > 0;
  weapon->BounceCount = c.bounces;
  weapon->BounceMultiplier = c.bounceMultiplier;
  weapon->IsRicocheting = c.ricochets > 0;
  // One more than the row's ricochets, so that CanRicochet holds before each step of the loop
  // below.
  weapon->RicochetCount = c.ricochets + 1;
  weapon->RicochetMultiplier = c.ricochetLoss;
  std::shared_ptr<CL::BattleLogic::Projectile> projectile;
  // The hero's projectile comes from the hero's own weapon, whose info is overwritten in place
  // first; the enemy receives the weapon as an argument.
  if (c.road == Road::HeroShot) {
    *hero->WeaponCharacteristic()->Info() = *weapon;
    projectile = hero->GetProjectile(c.type);
  } else {
    projectile = enemy->GetProjectile(weapon);
  }
  // The flight is played out before the hit, because the damage depends on the bounces and
  // ricochets made so far. CanBounce is asserted so that a row cannot pass with a bounce the
  // weapon would refuse.
  for (int i = 0; i < c.bounces; ++i) {
    ASSERT_TRUE(projectile->CanBounce());
    projectile->OnBounced();
  }
  for (int i = 0; i < c.ricochets; ++i) {
    ASSERT_TRUE(projectile->CanRicochet());
    projectile->OnRicochet();
  }
  if (c.returning) projectile->OnReturn();

  Taken taken;
  auto& target =
      c.road == Road::HeroShot ? *enemy->BaseHealthCharacteristic() : *hero->HealthCharacteristic();
  // Connected after the earlier Hit and the health setters, so the count of 1 below stands for the
  // projectile alone.
  const auto connection = Record(target, taken);
  if (c.road == Road::HeroShot) {
    projectile->ApplyProjectileDamage(*enemy, {});
  } else {
    projectile->ApplyProjectileDamage(*hero, {});
  }

  ASSERT_EQ(taken.count, 1);
  EXPECT_EQ(taken.kind, c.kind);
  EXPECT_FLOAT_EQ(taken.value, c.value);
  EXPECT_FLOAT_EQ(hero->Health(), c.heroHealth);
}

// Headshots deal the enemy's remaining health and skip the projectile's shares, but resists still
// apply: 100 x 0.5 = 50. Resist and weakness add up, 10 x (1 - 0.5 + 0.2) = 7. A fourth ricochet
// would fall below zero and ends at the floor of 1, while a crit keeps 20 x 0.03125 = 0.625. On
// the enemy's road 10.7 is cut to 10. The hero's resistances sum to 0.2 x 1.5 + 0.2 = 0.5, and the
// result is rounded up, so 6.7 becomes 7.
INSTANTIATE_TEST_SUITE_P(
    Table, HitTable,
    ::testing::Values(
        HitCase{.name = "normal", .value = 10},
        HitCase{.name = "normalWithBonus", .damageBonus = 1.5f, .value = 15},
        HitCase{.name = "crit", .draw = 0.15, .critChance = 0.2f, .kind = HitType::Crit, .value = 20},
        HitCase{.name = "critWithBonus",
                .draw = 0.15,
                .critChance = 0.2f,
                .damageBonus = 1.5f,
                .kind = HitType::Crit,
                .value = 30},
        HitCase{.name = "headshotOnAFreshEnemy",
                .draw = 0.05,
                .critChance = 0.2f,
                .headshotChance = 0.1f,
                .enemyHealth = 80,
                .kind = HitType::Headshot,
                .value = 80},
        HitCase{.name = "noHeadshotOnAnEnemyHitBefore",
                .draw = 0.05,
                .critChance = 0.2f,
                .headshotChance = 0.1f,
                .hitBefore = true,
                .kind = HitType::Crit,
                .value = 20},
        HitCase{.name = "noHeadshotOnABoss",
                .draw = 0.05,
                .critChance = 0.2f,
                .headshotChance = 0.1f,
                .boss = true,
                .kind = HitType::Crit,
                .value = 20},
        HitCase{.name = "headshotAtDeath",
                .draw = 0.4,
                .atDeathChance = 0.5f,
                .atDeathHp = 0.3f,
                .enemyHealth = 25,
                .hitBefore = true,
                .kind = HitType::Headshot,
                .value = 25},
        HitCase{.name = "noHeadshotAtDeathAboveTheThreshold",
                .draw = 0.4,
                .atDeathChance = 0.5f,
                .atDeathHp = 0.3f,
                .enemyHealth = 40,
                .value = 10},
        HitCase{.name = "resistedHeadshotDoesNotKill",
                .draw = 0.05,
                .headshotChance = 0.1f,
                .resist = 0.5f,
                .kind = HitType::Headshot,
                .value = 50},
        HitCase{.name = "weakHeadshotOverkills",
                .draw = 0.05,
                .headshotChance = 0.1f,
                .weakness = 0.2f,
                .kind = HitType::Headshot,
                .value = 120},
        HitCase{.name = "resistAndWeakness", .resist = 0.5f, .weakness = 0.2f, .value = 7},
        HitCase{.name = "frontAndSequenceShares", .front = 0.25f, .sequence = 0.2f, .value = 6},
        HitCase{.name = "sideProjectileKeepsTheFrontShare",
                .type = ProjectileType::Side,
                .front = 0.25f,
                .sequence = 0.2f,
                .value = 8},
        HitCase{.name = "bouncesCompound", .bounces = 2, .bounceMultiplier = 0.5f, .value = 2.5f},
        HitCase{.name = "firstRicochet", .ricochets = 1, .ricochetLoss = 0.3f, .value = 7},
        HitCase{.name = "secondRicochet", .ricochets = 2, .ricochetLoss = 0.3f, .value = 4},
        HitCase{.name = "fourthRicochetClamps", .ricochets = 4, .ricochetLoss = 0.3f, .value = 1},
        HitCase{.name = "returning",
                .bounces = 1,
                .bounceMultiplier = 0.5f,
                .returning = true,
                .kind = HitType::NormalReturning,
                .value = 3},
        HitCase{.name = "headshotIsNeverScaled",
                .draw = 0.05,
                .headshotChance = 0.1f,
                .front = 0.5f,
                .sequence = 0.5f,
                .bounces = 1,
                .bounceMultiplier = 0.5f,
                .kind = HitType::Headshot,
                .value = 100},
        HitCase{.name = "normalDealsAtLeastOne", .sequence = 0.95f, .value = 1},
        HitCase{.name = "critKeepsItsFraction",
                .draw = 0.1,
                .critChance = 0.2f,
                .sequence = 0.96875f,
                .kind = HitType::Crit,
                .value = 0.625f},
        HitCase{.name = "vampirismHealsTheShooter",
                .vampirism = 10,
                .sequence = 0.5f,
                .value = 5,
                .heroHealth = 50.5f},
        HitCase{.name = "enemyShotTruncatesItsDamage",
                .road = Road::EnemyShot,
                .enemyDamage = 10.7f,
                .value = 10,
                .heroHealth = 40},
        HitCase{.name = "heroResistances",
                .road = Road::EnemyShot,
                .projectileResistance = 0.2f,
                .projectileResistanceBonus = 0.5f,
                .damageResistance = 0.2f,
                .value = 5,
                .heroHealth = 45},
        HitCase{.name = "resistancesRoundUp",
                .road = Road::EnemyShot,
                .damageResistance = 0.33f,
                .value = 7,
                .heroHealth = 43},
        HitCase{.name = "fullResistanceStillTakesOne",
                .road = Road::EnemyShot,
                .projectileResistance = 0.5f,
                .damageResistance = 0.5f,
                .value = 1,
                .heroHealth = 49},
        HitCase{.name = "damageReduction",
                .road = Road::EnemyShot,
                .damageReduce = 3,
                .value = 7,
                .heroHealth = 43},
        HitCase{.name = "heroDodges",
                .road = Road::EnemyShot,
                .draw = 0.1,
                .dodge = 0.3f,
                .kind = HitType::Miss,
                .value = 0,
                .heroHealth = 50}),
    [](const auto& info) { return info.param.name; });

TEST(HitPipeline, MaxDamageKillsButVampirismHealsFromTheScaledHit) {
  BattleTestBed bed;
  bed.talents->vampirism = 10;
  bed.ScriptHeroRolls({0.9});
  const auto hero = bed.MakeHero();
  hero->HealthCharacteristic()->SetHealth(50);
  const auto enemy = bed.MakeEnemy({.maxHp = 1000});
  bed.battle.cheats.IsMaxDamage = true;
  Taken taken;
  const auto connection = Record(*enemy->BaseHealthCharacteristic(), taken);
  hero->GetProjectile(ProjectileType::Main)->ApplyProjectileDamage(*enemy, {});
  // Exact comparison is right here, because the cheat replaces the value outright instead of
  // computing it.
  EXPECT_EQ(taken.value, std::numeric_limits<float>::max());
  EXPECT_FALSE(enemy->BaseHealthCharacteristic()->IsAlive());
  // Vampirism takes 10 percent of the ordinary 10 points. Taken from the cheat's value it would
  // have filled the hero to 100.
  EXPECT_FLOAT_EQ(hero->Health(), 51);
}

TEST(HitPipeline, MaxDamageDoesNotReachTheHero) {
  BattleTestBed bed;
  const auto hero = bed.MakeHero();
  const auto enemy = bed.MakeEnemy({.projectileDamage = 10});
  // The cheat is on when the enemy fires, yet the hero loses just the plain 10 points.
  bed.battle.cheats.IsMaxDamage = true;
  enemy->GetProjectile(std::make_shared<CL::Characteristics::WeaponInfo>())->ApplyProjectileDamage(*hero, {});
  EXPECT_FLOAT_EQ(hero->Health(), 90);
}

TEST(HitPipeline, TheHitNamesItsShooterAndWhereItHit) {
  BattleTestBed bed;
  bed.ScriptHeroRolls({0.9});
  const auto hero = bed.MakeHero();
  const auto enemy = bed.MakeEnemy();
  // Starts as null, so the comparison below also fails if the hit was not announced.
  const CL::Characters::ICharacter* attacker = nullptr;
  std::string source;
  const auto connection = enemy->BaseHealthCharacteristic()->DamageReceived().Connect(
      [&](float, float, HitType, const HitInfo& hit) {
        attacker = hit.Character();
        source = hit.ProjectileInfo().Source;
      });
  hero->GetProjectile(ProjectileType::Main)
      ->ApplyProjectileDamage(*enemy, CL::BattleLogic::HitInfoProjectile("bow"));
  // The cast makes both sides pointers to the same base type, so the comparison is about the
  // object and not about its layout.
  EXPECT_EQ(attacker, static_cast<const CL::Characters::ICharacter*>(hero.get()));
  EXPECT_EQ(source, "bow");
  EXPECT_TRUE(enemy->IsDamageRecievedOnce());
}

TEST(HitPipeline, TheHeroRollNeedsAnEnemy) {
  BattleTestBed bed;
  bed.ScriptHeroRolls({0.5});
  const auto hero = bed.MakeHero();
  // Rolling for a hero shot needs enemy data, such as its health and kinds, so a target of another
  // type is refused with an exception and not with a default hit.
  EXPECT_THROW((void)hero->ProjectileDamageCharacteristic()->GetHit(*hero), std::bad_cast);
}

// Equipment and hero stats add up by kind, which makes melee 2 + 1 = 3 and ground 5. An enemy with
// the same kind twice gets that bonus twice. The item modifier multiplies the sum at the end: (10
// + 6) x 2 = 32 and (10 + 8) x 2 = 36.
TEST(HitPipeline, PerKindBonusesCountEachOfTheTwoKinds) {
  using CL::BattleLogic::Enemies::MonsterKind;
  BattleTestBed bed;
  bed.equipment->stats[Stat::MeleeDamage] = 2;
  bed.heroes->stats[Stat::MeleeDamage] = 1;
  bed.equipment->stats[Stat::GroundDamage] = 5;
  bed.equipment->itemDamageModifier = 2;
  // One roll for each GetHit call; 0.9 keeps both hits Normal.
  bed.ScriptHeroRolls({0.9, 0.9});
  const auto hero = bed.MakeHero();
  auto& damage = *hero->ProjectileDamageCharacteristic();
  const auto twiceMelee = bed.MakeEnemy({.kind1 = MonsterKind::Melee, .kind2 = MonsterKind::Melee});
  EXPECT_FLOAT_EQ(damage.GetHit(*twiceMelee).Damage(), (10 + 3 + 3) * 2);
  const auto meleeGround = bed.MakeEnemy({.kind1 = MonsterKind::Melee, .kind2 = MonsterKind::Ground});
  EXPECT_FLOAT_EQ(damage.GetHit(*meleeGround).Damage(), (10 + 3 + 5) * 2);
}

TEST(HitPipeline, ModifiersAddToEveryHitAsTheyReadNow) {
  BattleTestBed bed;
  bed.ScriptHeroRolls({0.9, 0.9});
  const auto hero = bed.MakeHero();
  auto& damage = *hero->ProjectileDamageCharacteristic();
  float rage = 4;
  // Captured by reference, so the modifier yields the value at the time of the hit, here 10 + 4 =
  // 14. The variable has to outlive the modifier.
  damage.AddModifier([&rage] { return rage; });
  const auto enemy = bed.MakeEnemy();
  EXPECT_FLOAT_EQ(damage.GetHit(*enemy).Damage(), 14);
  // Changed before the reset so that a modifier left behind would still be noticed: it would give
  // 11 instead of 10.
  rage = 1;
  damage.ResetModifiers();
  EXPECT_FLOAT_EQ(damage.GetHit(*enemy).Damage(), 10);
}

TEST(HitPipeline, EnemyContactHitsTheHeroThroughItsCollisionResistance) {
  struct Case {
    float collisionDamage;
    float equipmentCollision;
    float talentCollision;
    float damageResistance;
    float expected;
  };
  // The talent is cut to a whole number and subtracted first: (10 - 3) x 0.5 = 3.5. Equipment and
  // damage resistance add up: 10 x (1 - 0.2 - 0.3) = 5. A resistance of 5 would turn the damage
  // negative, and 1 is dealt instead. Contact damage is rounded up, unlike a shot's: 10.2 becomes
  // 11, and 11 x 0.05 = 0.55 stays below one because the resistances work on the hit after its own
  // minimum.
  for (const Case& c : {Case{10, 0, 0, 0, 10}, Case{10, 0.5f, 3.9f, 0, 3.5f}, Case{10, 0.2f, 0, 0.3f, 5},
                        Case{5, 5, 0, 0, 1}, Case{10.2f, 0, 0, 0.95f, 0.55f}}) {
    BattleTestBed bed;
    bed.equipment->stats[Stat::CollisionResistance] = c.equipmentCollision;
    bed.equipment->stats[Stat::DamageResistance] = c.damageResistance;
    bed.talents->collisionResistance = c.talentCollision;
    const auto hero = bed.MakeHero();
    const auto enemy = bed.MakeEnemy({.collisionDamage = c.collisionDamage});
    Taken taken;
    const auto connection = Record(*hero->HealthCharacteristic(), taken);
    // Starts as Fire, so reading Empty afterwards proves that the callback ran and overwrote it.
    auto carried = CL::BattleLogic::ActiveEffects::ActiveEffectKind::Fire;
    const auto kinds = hero->HealthCharacteristic()->DamageReceived().Connect(
        [&carried](float, float, HitType, const HitInfo& hit) { carried = hit.ActiveEffectKind(); });
    enemy->ApplyCollisionHit(*hero, "spikes", CL::BattleLogic::ActiveEffects::ActiveEffectKind::Fire);
    EXPECT_EQ(carried, CL::BattleLogic::ActiveEffects::ActiveEffectKind::Empty)
        << "the kind passed is not carried";
    EXPECT_EQ(taken.kind, HitType::Collision);
    EXPECT_FLOAT_EQ(taken.value, c.expected) << c.collisionDamage << " " << c.equipmentCollision;
    // Contact does not set the flag that a projectile hit sets on its target.
    EXPECT_FALSE(hero->IsDamageRecievedOnce());
  }
}

TEST(HitPipeline, ASimpleProjectileForwardsToItsShooter) {
  BattleTestBed bed;
  const auto hero = bed.MakeHero();
  const auto enemy = bed.MakeEnemy({.projectileDamage = 6});
  // Without a weapon argument the projectile has no shares or bounces to apply, so the shooter's 6
  // points arrive unchanged.
  enemy->GetProjectile()->ApplyProjectileDamage(*hero, {});
  EXPECT_FLOAT_EQ(hero->Health(), 94);
}

TEST(HitPipeline, APetRollsItsOwnCriticalHits) {
  // The pet gets its own random source, apart from the bed's. The first roll, 0.1, lies under the
  // chance of 0.2 and gives 8 x 3 = 24; the second, 0.5, gives the plain 8.
  auto rolls = std::make_shared<ScriptedRandom>(std::deque<double>{0.1, 0.5});
  CL::Characteristics::PetProjectileDamageCharacteristic pet(8, 3, 0.2f, rolls);
  BattleTestBed bed;
  const auto enemy = bed.MakeEnemy();
  const HitInfo crit = pet.GetHit(*enemy);
  EXPECT_EQ(crit.Kind(), HitType::Crit);
  EXPECT_FLOAT_EQ(crit.Damage(), 24);
  const HitInfo normal = pet.GetHit(*enemy);
  EXPECT_EQ(normal.Kind(), HitType::Normal);
  EXPECT_FLOAT_EQ(normal.Damage(), 8);
}

// The constructor and the static GetDamage have to agree, so both are checked with 0.2, which is
// below the floor.
TEST(HitRecords, OnlyPlainReturningAndContactHitsHaveAFloorOfOne) {
  struct Case {
    HitType kind;
    float expected;
  };
  for (const Case& c : {Case{HitType::Normal, 1}, Case{HitType::NormalReturning, 1},
                        Case{HitType::Collision, 1}, Case{HitType::Crit, 0.2f}, Case{HitType::Poison, 0.2f},
                        Case{HitType::Ability, 0.2f}, Case{HitType::None, 0.2f}}) {
    EXPECT_FLOAT_EQ(HitInfo(c.kind, 0.2f).Damage(), c.expected) << static_cast<int>(c.kind);
    EXPECT_FLOAT_EQ(HitInfo::GetDamage(c.kind, 0.2f), c.expected);
  }
  // Kinds without the floor are not clamped at zero either, so a negative amount passes through
  // unchanged.
  EXPECT_FLOAT_EQ(HitInfo(HitType::Poison, -3).Damage(), -3);
  EXPECT_TRUE(CL::BattleLogic::HitTypeUtils::IsPeriodicalDamage(HitType::Fire));
  EXPECT_TRUE(CL::BattleLogic::HitTypeUtils::IsPeriodicalDamage(HitType::Poison));
  EXPECT_FALSE(CL::BattleLogic::HitTypeUtils::IsPeriodicalDamage(HitType::Ice));
}

}  // namespace
}  // namespace TW::RH::Tests::Battle
