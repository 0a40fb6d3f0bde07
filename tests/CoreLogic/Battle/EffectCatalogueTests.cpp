/*
 * Builds ability effects from string parameters with BuildEffect, hands them to a hero and
 * compares one number read before with one read after. The bulk is a table of cases that a single
 * test walks, with a fresh CatalogueBed for each row. The remaining tests cover what a table row
 * cannot show: registration, failures at construction, compounding, disposal, and characters that
 * lack what an effect needs. Nearly all expected values follow from the bed's attack of 100 and
 * health of 1000.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "CoreLogic/BattleLogic/Abilities/DamageEffects.h"
#include "CoreLogic/BattleLogic/Abilities/FrameworkEffects.h"
#include "CoreLogic/BattleLogic/Abilities/HealthEffects.h"
#include "CoreLogic/BattleTestBed.h"
#include "CoreLogic/Characteristics/ActiveEffectCharacteristics.h"

namespace TW::RH::Tests::Battle {
namespace {

using CL::BattleLogic::Abilities::EffectKind;
using CL::BattleLogic::ActiveEffects::ActiveEffectKind;
using Hero = CL::Characters::PlayerCharacter;
using Params = std::unordered_map<std::string, std::string>;

// A hero of attack 100 and health 1000, with the rows its instant effects name.
struct CatalogueBed {
  // Attack and health are set before MakeHero, which reads them at setup. The shield row is added
  // here so that the instant effects can find it by name.
  CatalogueBed() {
    bed.heroes->attack = 100;
    bed.heroes->hp = 1000;
    bed.AddActiveEffect("shield", ActiveEffectKind::DamageDefence, {{"frequency", "5"}, {"duration", "2"}});
    // Rolls above every chance: the hero's hits are plain.
    bed.ScriptHeroRolls({0.99, 0.99, 0.99, 0.99});
    hero = bed.MakeHero();
  }
  // The damage of the hero's next plain hit on a fresh enemy.
  float NextHit() {
    // GetHit works out the hit against this enemy without dealing it, so a case may read the
    // damage before and after an effect with no other change.
    const auto enemy = bed.MakeEnemy();
    return hero->ProjectileDamageCharacteristic()->GetHit(*enemy).Damage();
  }

  // Declared before the hero so that it is destroyed after it: the hero works with objects the bed
  // owns.
  BattleTestBed bed;
  std::shared_ptr<Hero> hero;
};

// One row of the table. The test runs prepare, checks before, hands over the effect as often as
// times says, then checks after.
struct CatalogueCase {
  const char* name;
  EffectKind kind;
  // Text, as in the config data; the effect turns it into numbers or names when it is built.
  Params params;
  // What the case reads on the hero, before and after the effect is handed over `times` times.
  std::function<float(CatalogueBed&)> read;
  float before;
  float after;
  // Above 1 where repetition matters, to show whether an effect stacks or merely replaces what it
  // set.
  int times = 1;
  // Runs ahead of the first reading, so before already includes what it does. Null means the hero
  // is used as made.
  std::function<void(CatalogueBed&)> prepare = nullptr;
};

float Health(CatalogueBed& b) {
  return b.hero->HealthCharacteristic()->Health();
}
float MaxHealth(CatalogueBed& b) {
  return b.hero->HealthCharacteristic()->MaxHealth();
}
// Dereferences the weapon info, so it must not be called after SetInfo(nullptr). It looks the
// weapon up anew on every call.
CL::Characteristics::WeaponInfo& Weapon(CatalogueBed& b) {
  return *b.hero->WeaponCharacteristic()->Info();
}
// Half of the 1000 maximum: leaves room for a heal and gives Rage missing health to work with.
void HalfHealth(CatalogueBed& b) {
  b.hero->HealthCharacteristic()->SetHealth(500);
}

// Every ability-effect kind, with the parameters it reads and the characteristic it changes.
const std::vector<CatalogueCase>& CatalogueCases() {
  // Built on the first call and kept, so the returned reference stays valid. Sample rows:
  // AddDamage makes 100 x 1.2 = 120; Heal adds 0.2 of the maximum, 500 + 200 = 700. Two headshot
  // effects of 0.25 add up to 0.5. FrontArrow applied three times adds three arrows but keeps a
  // single multiplier, so 1 + 3 + 0.3 = 4.3. The maximum-health rate counts raises and lowerings
  // in whole steps, whatever their size.
  static const std::vector<CatalogueCase> cases{
      {"AddDamage",
       EffectKind::AddDamage,
       {{"multiplier", "0.2"}},
       [](auto& b) { return b.hero->ProjectileDamageCharacteristic()->CurrentDamage; },
       100,
       120},
      {"Heal", EffectKind::Heal, {{"multiplier", "0.2"}}, Health, 500, 700, 1, HalfHealth},
      {"HealHpBoost", EffectKind::HealHpBoost, {{"multiplier", "0.3"}}, Health, 500, 800, 1, HalfHealth},
      {"IncreaseHeal",
       EffectKind::IncreaseHeal,
       {{"multiplier", "0.5"}},
       [](auto& b) { return b.hero->HealthCharacteristic()->HealMultiplier(); },
       0,
       0.5f},
      {"IncreaseMaxHp", EffectKind::IncreaseMaxHp, {{"multiplier", "0.1"}}, MaxHealth, 1000, 1100},
      {"IncreaseMaxHpRate",
       EffectKind::IncreaseMaxHp,
       {{"multiplier", "0.1"}},
       [](auto& b) { return float(b.hero->HealthCharacteristic()->MaxHealthRate()); },
       0,
       2,
       2},
      {"DecreaseMaxHp", EffectKind::DecreaseMaxHp, {{"multiplier", "0.1"}}, MaxHealth, 1000, 900},
      {"DecreaseMaxHpRate",
       EffectKind::DecreaseMaxHp,
       {{"multiplier", "0.1"}},
       [](auto& b) { return float(b.hero->HealthCharacteristic()->MaxHealthRate()); },
       0,
       -1},
      {"CritMasterChance",
       EffectKind::CritMaster,
       {{"multiplier", "0.5"}, {"multiplier_chance", "0.1"}},
       [](auto& b) { return b.hero->ProjectileDamageCharacteristic()->CritChance; },
       0,
       0.1f},
      {"CritMasterMultiplier",
       EffectKind::CritMaster,
       {{"multiplier", "0.5"}, {"multiplier_chance", "0.1"}},
       [](auto& b) { return b.hero->ProjectileDamageCharacteristic()->CritMultiplier; },
       0,
       0.5f},
      {"Headshot",
       EffectKind::Headshot,
       {{"multiplier_chance", "0.25"}},
       [](auto& b) { return b.hero->ProjectileDamageCharacteristic()->HeadshotChance(); },
       0,
       0.5f,
       2},
      {"ExtraLife",
       EffectKind::ExtraLife,
       {},
       [](auto& b) { return float(b.hero->HealthCharacteristic()->LifesCount()); },
       1,
       2},
      {"RageAtHalfHealth",
       EffectKind::Rage,
       {},
       [](auto& b) { return b.NextHit(); },
       100,
       150,
       1,
       HalfHealth},
      {"RageAtFullHealth", EffectKind::Rage, {}, [](auto& b) { return b.NextHit(); }, 100, 100},
      {"AddAttackSpeed",
       EffectKind::AddAttackSpeed,
       {{"multiplier", "0.5"}},
       [](auto& b) { return b.hero->AttackSpeed() / b.bed.characteristics->GetHeroAttackSpeed(); },
       1,
       0.5f},
      {"Smart",
       EffectKind::Smart,
       {{"multiplier", "0.5"}},
       [](auto& b) { return b.hero->SmartLevel(); },
       1,
       1.5f},
      {"Vampire",
       EffectKind::Vampire,
       {{"multiplier", "0.1"}},
       [](auto& b) {
         // -1 stands for no vampirism, which keeps it apart from a vampire whose multiplier is 0.
         const auto& health = *b.hero->HealthCharacteristic();
         return health.IsVampire() ? health.VampireHealMultiplier() : -1.0f;
       },
       -1,
       0.1f},
      {"Activator",
       EffectKind::Activator,
       {{"effect_container", "Circle"}, {"effect_type", "fire"}},
       [](auto& b) { return float(b.hero->ActiveEffectContainers().size()); },
       0,
       1},
      {"BouncyWall",
       EffectKind::BouncyWall,
       {{"multiplier", "0.5"}, {"length", "3"}},
       [](auto& b) {
         // Folds flag, count and multiplier into one number: 3 bounces x 0.5 = 1.5, or 0 while the
         // flag is off. An effect that set the numbers but not the flag would fail.
         return Weapon(b).IsBouncing ? Weapon(b).BounceCount * Weapon(b).BounceMultiplier : 0.0f;
       },
       0,
       1.5f},
      {"FrontArrow",
       EffectKind::FrontArrow,
       {{"multiplier", "0.3"}},
       [](auto& b) { return Weapon(b).FrontArrowCount + Weapon(b).AdditionalArrowMultiplier; },
       1,
       4.3f,
       3},
      {"Multishot",
       EffectKind::Multishot,
       {{"multiplier", "0.4"}},
       [](auto& b) { return Weapon(b).ArrowSequenceLength + Weapon(b).SequenceMultiplier; },
       1,
       2.4f},
      {"Ricochet",
       EffectKind::Ricochet,
       {{"multiplier", "0.3"}, {"length", "2"}},
       [](auto& b) {
         // Applied twice, the effect still reads 2 + 0.3 = 2.3: neither the count nor the
         // multiplier grows with a second application.
         return Weapon(b).IsRicocheting ? Weapon(b).RicochetCount + Weapon(b).RicochetMultiplier : 0.0f;
       },
       0,
       2.3f,
       2},
      {"PiercingShot",
       EffectKind::PiercingShot,
       {{"multiplier", "0.2"}, {"length", "3"}},
       [](auto& b) {
         // The flag decides here too: 3 pierced targets + 0.2 = 3.2 once it is set, otherwise 0.
         return Weapon(b).IsPiercing ? Weapon(b).PiercingCount + Weapon(b).PiercingMultiplier : 0.0f;
       },
       0,
       3.2f},
      {"DiagonalArrows",
       EffectKind::DiagonalArrows,
       {},
       [](auto& b) { return float(Weapon(b).DiagonalArrowsCount); },
       0,
       2,
       2},
      {"SideArrows",
       EffectKind::SideArrows,
       {},
       [](auto& b) { return float(Weapon(b).SideArrowsCount); },
       0,
       1},
      {"RearArrow",
       EffectKind::RearArrow,
       {},
       [](auto& b) { return float(Weapon(b).RearArrowsCount); },
       0,
       1},
      {"WeaponEffectActivator",
       EffectKind::WeaponEffectActivator,
       {{"effect_type", "fire"}},
       [](auto& b) { return float(Weapon(b).ActiveEffects.size()); },
       0,
       1,
       2},
      {"InstantNotStackable",
       EffectKind::InstantEffectActivator,
       {{"effect_type", "shield"}},
       [](auto& b) { return float(b.hero->AppliedEffectCharacteristic()->GetEffects().size()); },
       0,
       1,
       2},
      {"InstantStackable",
       EffectKind::InstantEffectActivator,
       {{"effect_type", "shield"}, {"is_stackable", "true"}},
       [](auto& b) { return float(b.hero->AppliedEffectCharacteristic()->GetEffects().size()); },
       0,
       2,
       2},
      {"InstantAppliesToTheHero",
       EffectKind::InstantEffectActivator,
       {{"effect_type", "shield"}},
       [](auto& b) { return float(b.hero->AppliedActiveEffects().size()); },
       0,
       1},
      {"EnvironmentEffect",
       EffectKind::EnvironmentEffect,
       {{"obstacle", "Wall"}, {"multiplier", "0.5"}},
       [](auto& b) {
         // Checks both halves of the effect in one number. The damage is returned only if Wall is
         // the single ignored object, so 150 = 100 x 1.5 proves the ignored wall and the raised
         // damage together, and 0 beforehand means nothing is ignored yet.
         const auto& ignored = b.hero->EnvironmentInteractionCharacteristic()->IgnoredObjects();
         const bool wall =
             ignored.size() == 1 && ignored[0] == CL::Characteristics::EnvironmentObjectType::Wall;
         return wall ? b.hero->ProjectileDamageCharacteristic()->CurrentDamage : 0.0f;
       },
       0,
       150},
      {"Damage",
       EffectKind::Damage,
       {{"multiplier", "2"}},
       Health,
       1300,
       1000,
       1,
       [](auto& b) {
         // Health above the maximum: filled at a bonus of 1.3, then the bonus falls back.
         b.hero->HealthCharacteristic()->SetHealthBonus(1.3f);
         // Asks for more than fits: the gain stops at the raised maximum of 1000 x 1.3 = 1300.
         // Taking the bonus back does not cut the health, so 1300 stands over a maximum of 1000
         // until the effect trims it. The multiplier of 2 does not enlarge the trim, which ends at
         // exactly 1000.
         b.hero->HealthCharacteristic()->AddHealth(1000);
         b.hero->HealthCharacteristic()->SetHealthBonus(1.0f);
       }},
      {"DamageOnReturn",
       EffectKind::DamageOnReturn,
       {{"multiplier", "0.5"}},
       [](auto& b) { return Weapon(b).ReturnMultiplier; },
       0.3f,
       0.5f},
      {"HeadshotAtDeath",
       EffectKind::HeadshotAtDeath,
       {{"headshot_chance", "0.3"}, {"hp", "0.2"}},
       [](auto& b) {
         // The sum goes from 0.9 + 0.9 = 1.8 to 0.3 + 0.2 = 0.5, so both values are replaced.
         // Adding them up would give 2.3.
         const auto& damage = *b.hero->ProjectileDamageCharacteristic();
         return damage.HeadshotAtDeathChance + damage.HeadshotAtDeathHp;
       },
       1.8f,
       0.5f,
       1,
       // The later application decides.
       [](auto& b) {
         // Gives the hero a first effect of the same kind, without which the row could not tell
         // replacing from adding.
         b.hero->AddEffects(
             {BuildEffect(EffectKind::HeadshotAtDeath, {{"headshot_chance", "0.9"}, {"hp", "0.9"}})});
       }},
      {"DodgeMaster",
       EffectKind::DodgeMaster,
       {{"multiplier", "0.1"}},
       [](auto& b) { return b.hero->HealthCharacteristic()->DodgeChance(); },
       0,
       0.1f},
      {"ShotgunShot",
       EffectKind::ShotgunShot,
       {{"countPerSide", "2"}, {"anglePerSide", "15"}},
       [](auto& b) { return Weapon(b).ShotgunShotsCount * Weapon(b).ShotgunShotsAngle; },
       0,
       30},
      {"EffectBaff",
       EffectKind::EffectBaff,
       {{"activator", "blades"}, {"multiplier", "0.5"}},
       [](auto& b) { return float(b.hero->BuffCharacteristic()->Buffs().size()); },
       0,
       1,
       1,
       [](auto& b) {
         // The activator is built under the name blades, the one the row passes as its activator
         // parameter, and is handed over before the buff that refers to it.
         b.hero->AddEffects({BuildEffect(
             EffectKind::Activator, {{"effect_container", "Circle"}, {"effect_type", "fire"}}, "blades")});
       }},
  };
  return cases;
}

TEST(AbilityCatalogue, EachKindChangesItsCharacteristic) {
  for (const CatalogueCase& c : CatalogueCases()) {
    SCOPED_TRACE(c.name);
    // A new hero for each row, as effects stay on the hero and would shift the readings of later
    // rows.
    CatalogueBed b;
    if (c.prepare) c.prepare(b);
    EXPECT_FLOAT_EQ(c.read(b), c.before);
    // Builds a separate effect for every pass, so repetition tests several effects of one kind and
    // not one object handed over again.
    for (int i = 0; i < c.times; ++i) b.hero->AddEffects({BuildEffect(c.kind, c.params)});
    // Compared with a tolerance because many readings are sums or products of rounded floats, such
    // as 4 + 0.3.
    EXPECT_NEAR(c.read(b), c.after, 1e-4f);
  }
}

TEST(AbilityCatalogue, EveryKindIsRegisteredAndNamedWhenMissing) {
  BattleTestBed bed;
  const auto& registered = CL::BattleLogic::Abilities::EffectBuilder::PrototypesByKind();
  // Relies on the kinds being numbered from 0 without gaps and on EffectBaff being the last. A
  // kind added after it is not covered until this bound moves.
  for (int kind = 0; kind <= static_cast<int>(EffectKind::EffectBaff); ++kind) {
    // Asserted, not merely expected: at() on the next line would throw for a missing kind.
    ASSERT_TRUE(registered.contains(static_cast<EffectKind>(kind))) << kind;
    EXPECT_EQ(registered.at(static_cast<EffectKind>(kind))->Kind(), static_cast<EffectKind>(kind));
  }
  // 31 has to stay a number without a registered class; giving it one makes this part fail. The
  // number appears in the message, which lets a missing kind be identified.
  try {
    (void)BuildEffect(static_cast<EffectKind>(31), {});
    FAIL() << "a kind without a class";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "The given key '31' was not present in the dictionary.");
  }
}

TEST(AbilityCatalogue, RequiredParametersAndNamesFailTheConstruction) {
  BattleTestBed bed;
  // Each case leaves out one parameter its kind requires, and the message must name that one.
  struct Case {
    EffectKind kind;
    Params params;
    const char* message;
  };
  const Case cases[] = {
      {EffectKind::Ricochet,
       {{"multiplier", "0.3"}},
       "AbilityEffectData does not contain parameter 'length' in config data"},
      {EffectKind::CritMaster,
       {{"multiplier", "0.3"}},
       "AbilityEffectData does not contain parameter 'multiplier_chance' in config data"},
      {EffectKind::ShotgunShot,
       {{"countPerSide", "2"}},
       "AbilityEffectData does not contain parameter 'anglePerSide' in config data"},
      {EffectKind::InstantEffectActivator,
       {},
       "AbilityEffectData does not contain parameter 'effect_type' in config data"},
      {EffectKind::HeadshotAtDeath,
       {{"headshot_chance", "0.3"}},
       "AbilityEffectData does not contain parameter 'hp' in config data"},
  };
  for (const Case& c : cases) {
    // The failure comes while the effect is built, before any character is involved, so bad data
    // cannot leave a hero half changed.
    try {
      (void)BuildEffect(c.kind, c.params);
      // Records the failure and goes on, so the other cases still run; FAIL would leave the test
      // at this point.
      ADD_FAILURE() << c.message;
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  // Names are matched exactly.
  EXPECT_THROW((void)BuildEffect(EffectKind::EnvironmentEffect, {{"obstacle", "water"}, {"multiplier", "1"}}),
               std::invalid_argument);
  // The counterpart: a kind that needs no parameters builds from an empty set.
  EXPECT_NO_THROW((void)BuildEffect(EffectKind::ExtraLife, {}));
}

TEST(AbilityCatalogue, HealthBoostsReadTheBaseOrTheCurrentMaximum) {
  // Without is_current the boost is 0.3 of the base 1000, so 500 + 300 = 800. With it the boost is
  // 0.3 of the maximum including the bonus, 1000 x 1.2 = 1200, so 500 + 360 = 860.
  for (const auto& [isCurrent, health] : {std::pair{"false", 800.0f}, std::pair{"true", 860.0f}}) {
    CatalogueBed b;
    b.hero->HealthCharacteristic()->SetHealthBonus(1.2f);
    // Set after the bonus, so both cases start from 500 whatever the bonus did to the health.
    b.hero->HealthCharacteristic()->SetHealth(500);
    b.hero->AddEffects(
        {BuildEffect(EffectKind::HealHpBoost, {{"multiplier", "0.3"}, {"is_current", isCurrent}})});
    EXPECT_FLOAT_EQ(Health(b), health) << "0.3 of 1000 or of 1200";
  }
}

// The maximum's setter replaces the base with the new maximum, so the second raise reads the raised base.
TEST(AbilityCatalogue, TwoMaximumRaisesCompoundThroughTheSetter) {
  CatalogueBed b;
  const auto raise = BuildEffect(EffectKind::IncreaseMaxHp, {{"multiplier", "0.1"}, {"is_current", "false"}});
  b.hero->AddEffects({raise});
  EXPECT_FLOAT_EQ(MaxHealth(b), 1100);
  // The second raise takes 0.1 of 1100 and not of 1000, so 1100 + 110 = 1210 even with is_current
  // set to false.
  b.hero->AddEffects(
      {BuildEffect(EffectKind::IncreaseMaxHp, {{"multiplier", "0.1"}, {"is_current", "false"}})});
  EXPECT_FLOAT_EQ(MaxHealth(b), 1210);
  EXPECT_EQ(b.hero->HealthCharacteristic()->MaxHealthRate(), 2);
  EXPECT_FLOAT_EQ(Health(b), 1000) << "a raise does not heal";

  // Lowering compounds in the same way: 1210 to 605 to 302.5. The rate goes from 2 back to 0,
  // since it counts steps and not amounts; a rate of 0 therefore does not mean the maximum is back
  // at 1000.
  b.hero->AddEffects({BuildEffect(EffectKind::DecreaseMaxHp, {{"multiplier", "0.5"}}),
                      BuildEffect(EffectKind::DecreaseMaxHp, {{"multiplier", "0.5"}})});
  EXPECT_FLOAT_EQ(MaxHealth(b), 302.5f);
  EXPECT_EQ(b.hero->HealthCharacteristic()->MaxHealthRate(), 0) << "lowered below its start too";
}

TEST(AbilityCatalogue, TheTrimOfExcessHealthReportsItsScaledHit) {
  CatalogueBed b;
  auto& health = *b.hero->HealthCharacteristic();
  // A maximum of 0.5 at a bonus of 1.3 leaves 0.65 health; back at a bonus of 1 that is 0.15 too much,
  // and the trim costs the hero's one life, so the killing hit can be read.
  health.SetHealthBonus(1.3f);
  health.SetMaxHealth(0.5f);
  health.SetHealthBonus(1.0f);
  float reported = 0;
  std::string source;
  // The listener copies the damage and the source into locals, because it receives the hit by
  // reference for the length of the call.
  const auto died = health.Died().Connect([&](CL::BattleLogic::HitType, const HitInfo& hit) {
    reported = hit.Damage();
    source = hit.ProjectileInfo().Source;
  });
  // The multiplier scales the reported hit, not the health taken: 0.65 - 0.5 = 0.15 is removed,
  // while the hit says 1.5.
  b.hero->AddEffects({BuildEffect(EffectKind::Damage, {{"multiplier", "10"}})});
  EXPECT_NEAR(reported, 1.5f, 1e-4f) << "10 x the 0.15 removed";
  EXPECT_EQ(source, "HpDecreaseEffect");
}

TEST(AbilityCatalogue, HeadshotAndVampirismUndoWhatTheyAdded) {
  CatalogueBed b;
  const auto first = BuildEffect(EffectKind::Vampire, {{"multiplier", "0.1"}});
  const auto second = BuildEffect(EffectKind::Vampire, {{"multiplier", "0.2"}});
  b.hero->AddEffects({first, second});
  const auto& health = *b.hero->HealthCharacteristic();
  // Takes back this effect's own share. Vampirism ends when the last contributor is disposed, not
  // the first.
  first->Dispose();
  EXPECT_TRUE(health.IsVampire()) << "the other's multiplier remains";
  EXPECT_FLOAT_EQ(health.VampireHealMultiplier(), 0.2f);
  // A repeated Dispose has to change nothing, or it would eat into the share of the second effect.
  first->Dispose();
  EXPECT_FLOAT_EQ(health.VampireHealMultiplier(), 0.2f) << "disposed once only";
  second->Dispose();
  EXPECT_FALSE(health.IsVampire());

  const auto& damage = *b.hero->ProjectileDamageCharacteristic();
  const auto headshot = BuildEffect(EffectKind::Headshot, {{"multiplier_chance", "0.25"}});
  b.hero->AddEffects({headshot, BuildEffect(EffectKind::Headshot, {{"multiplier_chance", "0.1"}})});
  // The chances add up to 0.35, and disposing the first takes away its 0.25, which leaves 0.1.
  headshot->Dispose();
  EXPECT_FLOAT_EQ(damage.HeadshotChance(), 0.1f);
  // Built but never handed to the hero. Disposing it must not subtract 0.25 from a chance it did
  // not raise.
  BuildEffect(EffectKind::Headshot, {{"multiplier_chance", "0.25"}})->Dispose();
  EXPECT_FLOAT_EQ(damage.HeadshotChance(), 0.1f) << "never applied: nothing to undo";
}

TEST(AbilityCatalogue, WeaponEffectsNeedAWeaponInfo) {
  CatalogueBed b;
  // The weapon characteristic stays and just its info goes, so the effects still find a weapon but
  // have nothing to write to.
  b.hero->WeaponCharacteristic()->SetInfo(nullptr);
  for (const EffectKind kind :
       {EffectKind::FrontArrow, EffectKind::SideArrows, EffectKind::WeaponEffectActivator}) {
    // One parameter set serves all three kinds, since a kind ignores parameters it does not read.
    // Handing the effect over has to pass quietly instead of throwing.
    EXPECT_NO_THROW(b.hero->AddEffects(
        {BuildEffect(kind, {{"multiplier", "0.3"}, {"effect_type", "fire"}, {"length", "2"}})}));
  }
  // None of the effects may create an info of its own to have something to change.
  EXPECT_FALSE(b.hero->WeaponCharacteristic()->Info());
}

TEST(AbilityCatalogue, EnemiesTakeOnlyWhatTheyHold) {
  BattleTestBed bed;
  const auto enemy = bed.MakeEnemy();
  struct Case {
    EffectKind kind;
    Params params;
  };
  const Case cases[] = {{EffectKind::Heal, {{"multiplier", "1"}}},
                        {EffectKind::ExtraLife, {}},
                        {EffectKind::FrontArrow, {{"multiplier", "1"}}},
                        {EffectKind::InstantEffectActivator, {{"effect_type", "fire"}}},
                        {EffectKind::Smart, {{"multiplier", "1"}}}};
  // Goes through AddEffect, which refuses what is not applicable. AddEffects would apply each of
  // them once even to a character that cannot store it.
  for (const Case& c : cases) enemy->AddEffect(BuildEffect(c.kind, c.params), true);
  EXPECT_TRUE(enemy->ConstantEffects().empty()) << "an enemy holds none of these characteristics";
}

}  // namespace
}  // namespace TW::RH::Tests::Battle
