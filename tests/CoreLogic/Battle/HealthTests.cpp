/*
 * Checks how a hero's health takes hits, heals, loses lives, rises and reloads, and how the plain
 * base characteristic behaves by itself. The hero tests fill a BattleTestBed with talents,
 * upgrades or a saved state, make the hero from it and then drive the health characteristic
 * directly. HealthLog listens to the announcements, so a test can tell a hit announced as a miss
 * from one that was ignored outright. The log is attached after the setup, which keeps its counts
 * down to the action under test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/PlayerState.h"
#include "CoreLogic/BattleTestBed.h"
#include "CoreLogic/Characteristics/HealthCharacteristic.h"

namespace TW::RH::Tests::Battle {
namespace {

using CL::Characteristics::BaseHealthCharacteristic;
using CL::Characteristics::HealthCharacteristic;

// The value is the damage left after reduction and may be negative, while applied is the health
// really lost. A hit of 200 on 100 health arrives as 200 and 100; a hit of 4 against a reduction
// of 10 arrives as -6 and 0.
struct Received {
  float value;
  float applied;
  HitType kind;
  // The defaulted comparison is exact on floats, so expected numbers have to be ones the
  // arithmetic reaches without rounding, such as 25 or 99.5.
  bool operator==(const Received&) const = default;
};

// Records what a health characteristic announces.
struct HealthLog {
  // The callbacks capture this, so a log has to stay where it was constructed: a copy's events
  // would still be counted in the original.
  explicit HealthLog(BaseHealthCharacteristic& health)
      : damage(health.DamageReceived().Connect([this](float v, float a, HitType k, const HitInfo&) {
          received.push_back({v, a, k});
        })),
        changed(health.HPChanged().Connect([this] { ++hpChanged; })),
        died(health.Died().Connect([this](HitType, const HitInfo&) { ++deaths; })),
        healed(health.Healed().Connect([this](float amount) { heals.push_back(amount); })) {}

  std::vector<Received> received;
  int hpChanged = 0;
  int deaths = 0;
  std::vector<float> heals;
  // Declared after the counters on purpose of order: members are built in declaration order and
  // destroyed in reverse, so the counters exist before the first callback can run and outlive the
  // connections.
  TW::RH::Common::Connection damage, changed, died, healed;
};

// The hero's damage intake: health 100 at the start, one hit of `value`.
struct IntakeCase {
  // Also becomes the test's name through the generator that closes the table, so it has to be
  // unique and hold nothing but letters, digits and underscores.
  std::string name = {};
  float value = 0;
  HitType kind = HitType::Normal;
  int32_t lives = 1;
  float damageReduce = 0.0f;
  float dodge = 0.0f;
  // The random numbers the hit is expected to use up. Rows without a dodge chance leave this
  // empty, because a chance of zero must not draw at all.
  std::deque<double> draws = {};
  bool cooldown = false;
  bool shield = false;
  bool immortal = false;
  bool damageEnabled = true;
  bool rising = false;
  // Raises the maximum but not the current health, so the hero still has 100 points when the hit
  // lands.
  float healthBonus = 1.0f;
  // Expected.
  float health = 0;
  // Zero by default, so a row in which the hero survives has to state the lives that remain.
  int32_t livesAfter = 0;
  // Empty means the hit must not be announced at all. A dodge is different: it is announced, as a
  // Miss with both numbers at 0.
  std::optional<Received> received = {};
  int deaths = 0;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name on failure
// instead of the raw bytes of the struct.
void PrintTo(const IntakeCase& c, std::ostream* os) {
  *os << c.name;
}

class HeroIntake : public ::testing::TestWithParam<IntakeCase> {};

TEST_P(HeroIntake, TakesTheHitAsTheTableSays) {
  const IntakeCase& c = GetParam();
  BattleTestBed bed;
  bed.upgrades->sums[UpgradeType::Dodge] = c.dodge;
  bed.ScriptSessionDraws(c.draws);
  const auto hero = bed.MakeHero();
  HealthCharacteristic& health = *hero->HealthCharacteristic();
  health.SetLifesCount(c.lives);
  health.SetDamageReduce(c.damageReduce);
  health.SetHealthBonus(c.healthBonus);
  health.SetIsDamageCooldown(c.cooldown);
  health.SetDamageDefence(c.shield);
  health.SetIsDamageEnabled(c.damageEnabled);
  if (c.rising) health.TryToRise();
  bed.battle.cheats.IsImmortal = c.immortal;
  // Attached after all the setters, since setting lives or rising may announce changes that do not
  // belong to the hit.
  HealthLog log(health);

  health.ApplyDamage(c.value, c.kind, HitInfo(c.kind, c.value));

  EXPECT_FLOAT_EQ(health.Health(), c.health);
  EXPECT_EQ(health.LifesCount(), c.livesAfter);
  if (c.received) {
    // Asserted rather than expected, because the next line indexes the first entry.
    ASSERT_EQ(log.received.size(), 1u);
    EXPECT_EQ(log.received[0], *c.received);
  } else {
    EXPECT_TRUE(log.received.empty());
  }
  EXPECT_EQ(log.deaths, c.deaths);
  // The saved state follows the characteristic.
  EXPECT_FLOAT_EQ(bed.playerState->Health, health.Health());
  EXPECT_EQ(bed.playerState->LifesCount, health.LifesCount());
  // Comparing the count catches both a draw that was skipped and one that was made needlessly, for
  // instance for a hit already stopped by the cooldown.
  EXPECT_TRUE(bed.sessionDraws->draws == static_cast<int>(c.draws.size()));
}

// The rows fix the edges of the intake. A draw equal to the dodge chance (0.5 against 0.5) still
// dodges. Disabled damage stops a Normal hit but lets a Collision through. A hit of 99.5 leaves
// 0.5, which counts as dead and costs a life. With a bonus of 1.2 the refill after a lost life
// goes to the base 100, not to 120. Designated initializers have to follow the order of the fields
// in IntakeCase.
INSTANTIATE_TEST_SUITE_P(
    Table, HeroIntake,
    ::testing::Values(
        IntakeCase{.name = "plain",
                   .value = 30,
                   .health = 70,
                   .livesAfter = 1,
                   .received = Received{30, 30, HitType::Normal}},
        IntakeCase{.name = "reduced",
                   .value = 30,
                   .damageReduce = 5,
                   .health = 75,
                   .livesAfter = 1,
                   .received = Received{25, 25, HitType::Normal}},
        IntakeCase{.name = "belowReduction",
                   .value = 4,
                   .damageReduce = 10,
                   .health = 100,
                   .livesAfter = 1,
                   .received = Received{-6, 0, HitType::Normal}},
        IntakeCase{.name = "dodged",
                   .value = 30,
                   .dodge = 0.3f,
                   .draws = {0.2},
                   .health = 100,
                   .livesAfter = 1,
                   .received = Received{0, 0, HitType::Miss}},
        IntakeCase{.name = "dodgeAtTheChance",
                   .value = 30,
                   .dodge = 0.5f,
                   .draws = {0.5},
                   .health = 100,
                   .livesAfter = 1,
                   .received = Received{0, 0, HitType::Miss}},
        IntakeCase{.name = "notDodged",
                   .value = 30,
                   .dodge = 0.3f,
                   .draws = {0.5},
                   .health = 70,
                   .livesAfter = 1,
                   .received = Received{30, 30, HitType::Normal}},
        IntakeCase{.name = "onCooldown", .value = 30, .cooldown = true, .health = 100, .livesAfter = 1},
        IntakeCase{.name = "shielded", .value = 30, .shield = true, .health = 100, .livesAfter = 1},
        IntakeCase{.name = "immortal", .value = 30, .immortal = true, .health = 100, .livesAfter = 1},
        IntakeCase{
            .name = "betweenStages", .value = 30, .damageEnabled = false, .health = 100, .livesAfter = 1},
        IntakeCase{.name = "collisionBetweenStages",
                   .value = 30,
                   .kind = HitType::Collision,
                   .damageEnabled = false,
                   .health = 70,
                   .livesAfter = 1,
                   .received = Received{30, 30, HitType::Collision}},
        IntakeCase{.name = "rising", .value = 30, .rising = true, .health = 100, .livesAfter = 1},
        IntakeCase{.name = "halfAPointLeftCostsALife",
                   .value = 99.5f,
                   .lives = 2,
                   .health = 100,
                   .livesAfter = 1,
                   .received = Received{99.5f, 99.5f, HitType::Normal}},
        IntakeCase{.name = "refillWithoutTheBonus",
                   .value = 200,
                   .lives = 2,
                   .healthBonus = 1.2f,
                   .health = 100,
                   .livesAfter = 1,
                   .received = Received{200, 100, HitType::Normal}},
        IntakeCase{.name = "lastLife",
                   .value = 200,
                   .health = 0,
                   .livesAfter = 0,
                   .received = Received{200, 100, HitType::Normal},
                   .deaths = 1}),
    [](const auto& info) { return info.param.name; });

TEST(HeroHealth, ALostLifeRefillsAndAnnouncesTwice) {
  BattleTestBed bed;
  const auto hero = bed.MakeHero();
  auto& health = *hero->HealthCharacteristic();
  health.SetLifesCount(2);
  HealthLog log(health);
  health.ApplyDamage(100, HitType::Normal, HitInfo(HitType::Normal, 100));
  // One change is the drop to nothing and the other is the refill. The refill is also announced as
  // a heal of 100, and with a life left there is no death.
  EXPECT_EQ(log.hpChanged, 2);
  EXPECT_EQ(log.heals, std::vector<float>{100});
  EXPECT_EQ(log.deaths, 0);
}

// AddHealth and ApplyHeal share the clamp, here 100 x 1.2 = 120, but differ in what they announce:
// AddHealth raises no heal.
TEST(HeroHealth, HealsClampToTheMaximumWithItsBonus) {
  BattleTestBed bed;
  const auto hero = bed.MakeHero();
  auto& health = *hero->HealthCharacteristic();
  health.SetHealthBonus(1.2f);
  health.SetHealth(50);
  HealthLog log(health);

  health.AddHealth(30);
  EXPECT_FLOAT_EQ(health.Health(), 80);
  EXPECT_TRUE(log.heals.empty());

  health.ApplyHeal(100);
  EXPECT_FLOAT_EQ(health.Health(), 120);
  // Already full: nothing changes, but the heal is still announced.
  health.ApplyHeal(10);
  EXPECT_FLOAT_EQ(health.Health(), 120);
  // The announced amount is the one asked for, not the one gained: the heal of 100 added just 40,
  // from 80 to 120.
  EXPECT_EQ(log.heals, (std::vector<float>{100, 10}));
  const int changes = log.hpChanged;
  health.AddHealth(5);
  // Adding to full health changes nothing, so it must not announce a change either.
  EXPECT_EQ(log.hpChanged, changes);
  health.ApplyHeal(0);
  // A heal of zero is dropped without an announcement, unlike a heal on a full hero.
  EXPECT_EQ(log.heals.size(), 2u);
}

TEST(HeroHealth, HeartBaseAndVampirismHeals) {
  BattleTestBed bed;
  // The large maximum leaves room for the 200 points of a heart and makes the percentages easy to
  // read.
  bed.heroes->hp = 1000;
  bed.talents->vampirism = 10;
  const auto hero = bed.MakeHero();
  auto& health = *hero->HealthCharacteristic();

  health.SetHealth(100);
  health.ApplyHealEffect();
  EXPECT_FLOAT_EQ(health.Health(), 300) << "a heart heals 200 with no bonuses";

  health.SetHealth(950);
  health.ApplyHomeHealEffect();
  EXPECT_FLOAT_EQ(health.Health(), 1000) << "a tenth of the maximum, never past it";
  health.SetHealth(500);
  health.ApplyHomeHealEffect();
  EXPECT_FLOAT_EQ(health.Health(), 600);

  health.ApplyVampirismHeal(50);
  EXPECT_FLOAT_EQ(health.Health(), 605) << "10 percent of the dealt damage";
  // A negative amount must be ignored, otherwise vampirism would take health away.
  health.ApplyVampirismHeal(-50);
  EXPECT_FLOAT_EQ(health.Health(), 605);

  // Enemy deaths heal only a vampire.
  bed.deaths.died.Emit();
  EXPECT_FLOAT_EQ(health.Health(), 605);
  health.SetIsVampire(true);
  health.SetVampireHealMultiplier(0.05f);
  bed.deaths.died.Emit();
  // The multiplier applies to the maximum: 0.05 x 1000 = 50 per death.
  EXPECT_FLOAT_EQ(health.Health(), 655);

  // Set after the hero was made and still effective, so the talent is read at each call. The tick
  // gives 2 percent of 1000, times 0.5, which is 10.
  bed.talents->percentRegeneration = 2;
  health.ApplyPercentRegenerationPerTick(0.5f);
  EXPECT_FLOAT_EQ(health.Health(), 665);
}

TEST(HeroHealth, HeartHealthScalesWithItsBonuses) {
  BattleTestBed bed;
  bed.heroes->hp = 10000;
  bed.talents->healingEffect = 50;
  // This bonus enters twice, once as a flat addition to the heart and once in a factor, so
  // changing it moves the result in two places.
  bed.equipment->stats[Stat::HealingEffect] = 0.5f;
  bed.heroHealingEffect = 1.0f;
  const auto hero = bed.MakeHero();
  auto& health = *hero->HealthCharacteristic();
  health.SetHealth(1000);
  health.ApplyHealEffect();
  // (50 + 0.5 + 200) x (0.5 + 1) x (1 + 1)
  EXPECT_FLOAT_EQ(health.Health(), 1000 + 250.5f * 1.5f * 2.0f);
}

TEST(HeroHealth, TheHealthBonusNeverReadsBelowOne) {
  BattleTestBed bed;
  bed.playerState = std::make_shared<CL::BattleLogic::PlayerState>();
  // The saved state is put in place before MakeHero, so the low bonus arrives through loading and
  // not through the setter.
  bed.playerState->HealthBonus = 0.2f;
  const auto hero = bed.MakeHero();
  EXPECT_FLOAT_EQ(hero->HealthCharacteristic()->HealthBonus(), 1.0f);
  EXPECT_FLOAT_EQ(hero->MaxHP(), 100);
}

// The maximum's setter replaces the base maximum with the value given, while the getter reports base x
// bonus: so `MaxHealth += x` with a bonus above 1 folds the bonus into the base.
TEST(HeroHealth, SettingTheMaximumReplacesTheBase) {
  BattleTestBed bed;
  const auto hero = bed.MakeHero();
  auto& health = *hero->HealthCharacteristic();
  health.SetHealthBonus(1.2f);
  const float before = health.Health();
  health.SetMaxHealth(health.MaxHealth() + 10);
  // MaxHealth reads 120 and 10 is added, so the new base is 130 and the new maximum 130 x 1.2 =
  // 156.
  EXPECT_FLOAT_EQ(health.BaseMaxHealth(), 130);
  EXPECT_FLOAT_EQ(health.MaxHealth(), 156);
  EXPECT_FLOAT_EQ(health.Health(), before) << "a raise does not heal";

  std::vector<float> drops;
  const auto connection = health.MaxHpDecreased().Connect([&](float drop) { drops.push_back(drop); });
  health.SetHealth(150);
  health.SetMaxHealth(100);
  // The drop is the health cut off, 150 - 120 = 30, and not the fall of the maximum from 156 to
  // 120, which would be 36.
  EXPECT_EQ(drops, std::vector<float>{30});
  EXPECT_FLOAT_EQ(health.Health(), 120) << "bonus x the new base";
}

TEST(HeroHealth, SetHealthFillsOrTakesALife) {
  BattleTestBed bed;
  const auto hero = bed.MakeHero();
  auto& health = *hero->HealthCharacteristic();
  health.SetLifesCount(2);
  HealthLog log(health);
  health.SetHealth(40);
  EXPECT_FLOAT_EQ(health.Health(), 40);
  health.SetHealth(70);
  EXPECT_FLOAT_EQ(health.Health(), 70);
  EXPECT_TRUE(log.heals.empty());
  // Less than one point counts as dead here too, so the setter takes a life and refills to 100.
  health.SetHealth(0.5f);
  EXPECT_EQ(health.LifesCount(), 1);
  EXPECT_FLOAT_EQ(health.Health(), 100);
  EXPECT_TRUE(log.received.empty()) << "setting health is not a hit";
}

TEST(HeroHealth, RisingFillsBlocksHitsAndIsSaved) {
  BattleTestBed bed;
  const auto hero = bed.MakeHero();
  auto& health = *hero->HealthCharacteristic();
  health.SetHealthBonus(1.5f);
  health.SetHealth(10);
  int starts = 0, finishes = 0;
  const auto a = health.RiseStart().Connect([&] { ++starts; });
  const auto b = health.RiseFinished().Connect([&] { ++finishes; });

  health.TryToRise();
  EXPECT_TRUE(bed.playerState->IsRising);
  // Rising fills to the maximum with its bonus, 100 x 1.5, whereas the refill after a lost life
  // stops at the base.
  EXPECT_FLOAT_EQ(health.Health(), 150);
  health.ApplyDamage(50, HitType::Normal, HitInfo(HitType::Normal, 50));
  EXPECT_FLOAT_EQ(health.Health(), 150);

  health.RiseFinish();
  EXPECT_FALSE(bed.playerState->IsRising);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(finishes, 1);
  // The same hit that was ignored while rising lands now, which shows that the block ends with
  // RiseFinish.
  health.ApplyDamage(50, HitType::Normal, HitInfo(HitType::Normal, 50));
  EXPECT_FLOAT_EQ(health.Health(), 100);
}

TEST(HeroHealth, AReloadKeepsTheHealthFraction) {
  BattleTestBed bed;
  bed.heroes->hp = 200;
  const auto hero = bed.MakeHero();
  auto& health = *hero->HealthCharacteristic();
  health.SetHealth(100);
  health.SetDamageReduce(3);
  bed.heroes->hp = 400;
  bed.upgrades->sums[UpgradeType::Dodge] = 0.25f;
  health.Reset();
  EXPECT_FLOAT_EQ(health.BaseMaxHealth(), 400);
  // Health was 100 of 200, so the reload keeps one half and gives 200 of 400. Keeping the points
  // instead would leave 100.
  EXPECT_FLOAT_EQ(health.Health(), 200);
  EXPECT_FLOAT_EQ(health.DodgeChance(), 0.25f);
  EXPECT_FLOAT_EQ(health.DamageReduce(), 3) << "saved values stay";
}

TEST(HeroHealth, AReloadFromAMaximumOfZeroFillsTheHero) {
  BattleTestBed bed;
  // With a maximum of zero there is no fraction to carry over, as it would be 0 divided by 0, so
  // the reload falls back to full health.
  bed.heroes->hp = 0;
  const auto hero = bed.MakeHero();
  bed.heroes->hp = 80;
  hero->HealthCharacteristic()->Reset();
  EXPECT_FLOAT_EQ(hero->Health(), 80);
}

// The base class ignores the bonus setter: 3 is passed in, yet the bonus reads 1 and the maximum
// stays at 50.
TEST(PlainHealth, EnemiesNeverDodgeAndKeepABonusOfOne) {
  BaseHealthCharacteristic health(50, 0, 0, nullptr);
  health.SetHealthBonus(3);
  EXPECT_FLOAT_EQ(health.HealthBonus(), 1);
  EXPECT_FLOAT_EQ(health.MaxHealth(), 50);
  health.ApplyDamage(20, HitType::Normal, HitInfo(HitType::Normal, 20));
  EXPECT_FLOAT_EQ(health.Health(), 30);
  EXPECT_TRUE(health.IsAlive());
}

}  // namespace
}  // namespace TW::RH::Tests::Battle
