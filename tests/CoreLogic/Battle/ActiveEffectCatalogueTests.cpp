/*
 * Applies active effects of the battle logic to an enemy, a boss or a hero and checks the numbers
 * they keep, the hits they deal and whether the receiver still holds them. ActiveBed writes a
 * config row, lets the hero apply it and returns the effect, while Record collects the hits taken
 * by one character. The table in ActiveCases runs through one shared test, and behaviour that
 * needs more than one moment has tests of its own. Where time matters, a TestEffectDriver is
 * attached to the receiver before the effect is applied and then moved forward by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "CoreLogic/BattleLogic/Abilities/FrameworkEffects.h"
#include "CoreLogic/BattleTestBed.h"
#include "CoreLogic/EffectDriver.h"

namespace TW::RH::Tests::Battle {
namespace {

namespace AE = CL::BattleLogic::ActiveEffects;
using AE::ActiveEffect;
using AE::ActiveEffectKind;
using CL::BattleLogic::Abilities::EffectKind;
using Params = std::unordered_map<std::string, std::string>;

// Hits a character takes: kind, damage, active-effect kind.
struct Taken {
  HitType type;
  float damage;
  ActiveEffectKind effect;
  // The tolerance absorbs float rounding in products such as 0.3 x 100 x 1.5, so lists of hits can
  // be compared whole with ==.
  bool operator==(const Taken& other) const {
    return type == other.type && std::abs(damage - other.damage) < 1e-3f && effect == other.effect;
  }
};

// The lambda keeps a reference to hits, so the vector has to outlive the connection. Callers
// declare the vector first, and since locals are destroyed in reverse order the connection goes
// before it.
[[nodiscard]] TW::RH::Common::Connection Record(CL::Characters::Character& character,
                                                std::vector<Taken>& hits) {
  return character.BaseHealthCharacteristic()->DamageReceived().Connect(
      [&hits](float value, float, HitType type, const HitInfo& hit) {
        hits.push_back({type, value, hit.ActiveEffectKind()});
      });
}

// A hero of current damage 100 and damage bonus 1.5 (base 150) applying effects to a tough enemy, a boss
// or himself.
struct ActiveBed {
  ActiveBed() {
    // Expected damages in this file rest on these numbers: 100 x 1.5 = 150 is the base that a
    // multiplier scales. Both stats are set before the hero is made.
    bed_.heroes->attack = 100;
    bed_.heroes->hp = 1000;
    hero_ = bed_.MakeHero();
    hero_->ProjectileDamageCharacteristic()->SetDamageBonus(1.5f);
    // The health is far above the largest hit of the table, 300, so a hit does not kill and lost
    // health can be read as damage dealt.
    enemy_ = bed_.MakeEnemy({.maxHp = 100000});
    boss_ = bed_.MakeEnemy({.maxHp = 100000, .boss = true});
  }

  // Each call writes its config under the same id "row", so a later call in one test can apply a
  // different kind or different values. The id also matters outside this method: source equipment
  // and weaknesses are keyed by it in the test of prepared hits. The hero is the applier even when
  // he is the receiver too.
  std::shared_ptr<ActiveEffect> Apply(ActiveEffectKind kind, Params params,
                                      const std::shared_ptr<AE::IEffectReceiver>& receiver) {
    bed_.AddActiveEffect("row", kind, std::move(params));
    return bed_.effects.ApplyEffectById("row", receiver, hero_, *hero_->ProjectileDamageCharacteristic());
  }

  BattleTestBed bed_;
  std::shared_ptr<CL::Characters::PlayerCharacter> hero_;
  std::shared_ptr<CL::Characters::Enemy> enemy_;
  std::shared_ptr<CL::Characters::Enemy> boss_;
};

// Gives TEST_F tests a new bed each, as gtest builds a fixture per test. Tests that loop over
// cases use plain TEST and create an ActiveBed per iteration instead, so nothing applied in one
// case is left for the next.
class ActiveCatalogue : public ::testing::Test, protected ActiveBed {};

enum class Target { Enemy, Boss, Hero };

// One row of the table. The function in computed gets the applied effect and a second enemy that
// has taken no damage yet; some rows strike that enemy and return the health it lost. It also runs
// for rows with held false, which return 0 and expect 0.
struct ActiveCase {
  const char* name;
  ActiveEffectKind kind;
  Params params;
  Target target;
  // Whether the receiver holds the effect afterwards.
  bool held;
  // What the effect computed and keeps for its driver.
  std::function<float(ActiveEffect&, CL::Characters::Enemy&)> computed;
  float expected;
  // The hits the receiver took at once.
  std::vector<Taken> atOnce = {};
};

// The cast to a reference throws std::bad_cast when the effect is of another class, so a kind
// built as the wrong class fails its row instead of returning a value.
template <class T>
T& As(ActiveEffect& effect) {
  return dynamic_cast<T&>(effect);
}

// With the base of 150 this gives 0.2 x 150 = 30 per tick, and three ticks at seconds 1, 2 and 3.
const Params kTimed{{"multiplier", "0.2"}, {"frequency", "1"}, {"duration", "3"}};

// Every active-effect kind: what it reads, whom it registers on, and what damage or state it keeps.
const std::vector<ActiveCase>& ActiveCases() {
  // Damage rows expect multiplier x 150: 0.2 gives 30, 0.3 gives 45, 0.5 gives 75 and 2 gives 300.
  // The DamageDefence row is less direct: its config has a frequency of 5 and a duration of 2, but
  // the effect keeps 5 - 2 = 3, the pause between the end of one shield and the start of the next.
  static const std::vector<ActiveCase> cases{
      {"Fire", ActiveEffectKind::Fire, kTimed, Target::Enemy, true,
       [](auto& e, auto&) { return As<AE::FireEffect>(e).Damage(); }, 30},
      {"Poison",
       ActiveEffectKind::Poison,
       kTimed,
       Target::Enemy,
       true,
       [](auto& e, auto&) { return As<AE::PoisonEffect>(e).Damage(); },
       30,
       {{HitType::Poison, 30, ActiveEffectKind::Poison}}},
      {"Ice",
       ActiveEffectKind::Ice,
       {{"multiplier", "0.3"}, {"frequency", "1"}, {"duration", "2"}},
       Target::Enemy,
       true,
       [](auto& e, auto&) { return As<AE::IceEffect>(e).Damage(); },
       45},
      {"PassiveFire", ActiveEffectKind::PassiveFire, kTimed, Target::Enemy, true,
       [](auto& e, auto&) { return As<AE::PassiveFireEffect>(e).Damage(); }, 30},
      {"Bolt",
       ActiveEffectKind::Bolt,
       {{"multiplier", "0.5"}},
       Target::Enemy,
       true,
       [](auto& e, auto&) { return As<AE::BoltEffect>(e).Hit().Damage; },
       75,
       {{HitType::Bolt, 75, ActiveEffectKind::Bolt}}},
      {"PassiveBolt",
       ActiveEffectKind::PassiveBolt,
       {{"multiplier", "0.5"}, {"multiplier_radius", "0.25"}, {"radius", "3"}},
       Target::Enemy,
       true,
       [](auto& e, auto& other) {
         auto& bolt = As<AE::PassiveBoltEffect>(e);
         // The radius multiplier is passed in, so the other enemy takes 0.25 x 150 = 37.5, not the
         // 75 that the main multiplier of 0.5 would give.
         bolt.Invoke(other, bolt.MultiplierRadius());
         return other.MaxHP() - other.Health();
       },
       37.5f},
      {"DeathBomb",
       ActiveEffectKind::DeathBomb,
       {{"multiplier", "2"}},
       Target::Enemy,
       true,
       [](auto& e, auto& other) {
         // Applying the bomb deals nothing to its carrier; the damage of 2 x 150 = 300 appears
         // only through Invoke, on the enemy passed to it.
         As<AE::DeathBomb>(e).Invoke(other);
         return other.MaxHP() - other.Health();
       },
       300},
      {"DeathNova",
       ActiveEffectKind::DeathNova,
       {{"multiplier", "1"}},
       Target::Enemy,
       true,
       [](auto& e, auto& other) {
         As<AE::DeathNova>(e).ApplyProjectileDamage(other, {});
         return other.MaxHP() - other.Health();
       },
       150},
      {"HolyTouch",
       ActiveEffectKind::HolyTouch,
       {{"multiplier", "0.5"}},
       Target::Enemy,
       true,
       [](auto& e, auto& other) {
         As<AE::HolyTouch>(e).GetDamageApplier()->ApplyProjectileDamage(other, {});
         // A row can compare a single float, so a wrong hit type is reported as -1, which can
         // never match the expected 75.
         return As<AE::HolyTouch>(e).Hit().Type == HitType::HolyTouch ? other.MaxHP() - other.Health()
                                                                      : -1.0f;
       },
       75},
      {"SummonShadowClone",
       ActiveEffectKind::SummonShadowClone,
       {{"duration", "5"}},
       Target::Enemy,
       true,
       [](auto& e, auto&) {
         // The config has no multiplier, and the hit carries the whole base of 150. It is only
         // read here, not dealt.
         const auto& hit = As<AE::SummonShadowClone>(e).Hit();
         return hit.Type == HitType::Ability ? hit.Damage : -1.0f;
       },
       150},
      {"SummonOneEyeBat",
       ActiveEffectKind::SummonOneEyeBat,
       {{"duration", "5"}},
       Target::Enemy,
       true,
       [](auto& e, auto& other) {
         // There is no multiplier here either, so the strike takes the full 150, this time dealt
         // through the applier that the effect hands out.
         As<AE::SummonOneEyeBat>(e).GetDamageApplier()->ApplyProjectileDamage(other, {});
         return other.MaxHP() - other.Health();
       },
       150},
      {"DamageDefence",
       ActiveEffectKind::DamageDefence,
       {{"frequency", "5"}, {"duration", "2"}},
       Target::Hero,
       true,
       [](auto& e, auto&) { return As<AE::DefenceEffect>(e).Frequency(); },
       3},
      {"DamageDefenceOnAnEnemy",
       ActiveEffectKind::DamageDefence,
       {{"frequency", "5"}, {"duration", "2"}},
       Target::Enemy,
       false,
       [](auto&, auto&) { return 0.0f; },
       0},
      {"DamageDefenceSingle",
       ActiveEffectKind::DamageDefenceSingle,
       {{"duration", "2"}},
       Target::Hero,
       true,
       [](auto& e, auto&) { return As<AE::DefenceSingleEffect>(e).Duration(); },
       2},
      {"PassiveFreeze",
       ActiveEffectKind::PassiveFreeze,
       {{"duration_ordinary", "2"}, {"duration_boss", "0.5"}, {"defence_duration", "4"}, {"delay", "1"}},
       Target::Enemy,
       true,
       [](auto& e, auto&) { return As<AE::PassiveFreezeEffect>(e).Duration(); },
       2},
      {"PassiveFreezeOnABoss",
       ActiveEffectKind::PassiveFreeze,
       {{"duration_ordinary", "2"}, {"duration_boss", "0.5"}, {"defence_duration", "4"}, {"delay", "1"}},
       Target::Boss,
       true,
       [](auto& e, auto&) { return As<AE::PassiveFreezeEffect>(e).Duration(); },
       0.5f},
      {"PassiveFreezeOnTheHero",
       ActiveEffectKind::PassiveFreeze,
       {{"duration_ordinary", "2"}, {"duration_boss", "0.5"}, {"defence_duration", "4"}, {"delay", "1"}},
       Target::Hero,
       false,
       [](auto&, auto&) { return 0.0f; },
       0},
      {"SlowProjectile",
       ActiveEffectKind::SlowProjectile,
       {{"multiplier", "0.8"}, {"multiplier_boss", "0.9"}},
       Target::Enemy,
       true,
       [](auto& e, auto&) { return As<AE::SlowProjectile>(e).Multiplier(); },
       0.8f},
      {"SlowProjectileOnABoss",
       ActiveEffectKind::SlowProjectile,
       {{"multiplier", "0.8"}, {"multiplier_boss", "0.9"}},
       Target::Boss,
       true,
       [](auto& e, auto&) { return As<AE::SlowProjectile>(e).Multiplier(); },
       0.9f},
      {"AttackSpeedOnStart",
       ActiveEffectKind::AttackSpeedOnStart,
       {{"duration", "3"}, {"multiplier", "0.5"}},
       Target::Hero,
       true,
       [](auto& e, auto&) {
         auto& fast = As<AE::AttackSpeedOnStart>(e);
         // Three checks share one number: a null ProjectileDamage gives -1, otherwise 0.5 x 3 =
         // 1.5 needs both the multiplier and the duration.
         return fast.ProjectileDamage() ? fast.Multiplier() * fast.Duration() : -1.0f;
       },
       1.5f},
      {"AttackSpeedOnStartOnAnEnemy",
       ActiveEffectKind::AttackSpeedOnStart,
       {{"duration", "3"}, {"multiplier", "0.5"}},
       Target::Enemy,
       false,
       [](auto&, auto&) { return 0.0f; },
       0},
      {"ChillBlast",
       ActiveEffectKind::ChillBlast,
       {},
       Target::Enemy,
       true,
       [](auto&, auto&) { return 0.0f; },
       0},
      {"ItemRedCloakArmorEpic",
       ActiveEffectKind::ItemRedCloakArmorEpic,
       {},
       Target::Hero,
       true,
       [](auto&, auto&) { return 0.0f; },
       0},
      {"ItemSecondArmorEpic",
       ActiveEffectKind::ItemSecondArmorEpic,
       {{"radius", "4"}, {"frequency", "3"}},
       Target::Hero,
       true,
       [](auto& e, auto&) {
         // The product covers both parameters with one float, 4 x 3 = 12. The fourth armor does
         // the same with 2 x 5 = 10.
         return As<AE::ItemSecondArmorEpic>(e).Radius() * As<AE::ItemSecondArmorEpic>(e).Frequency();
       },
       12},
      {"ItemThirdArmorEpic",
       ActiveEffectKind::ItemThirdArmorEpic,
       {{"frequency", "6"}},
       Target::Hero,
       true,
       [](auto& e, auto&) { return As<AE::ItemThirdArmorEpic>(e).Frequency(); },
       6},
      {"ItemFourthArmorEpic",
       ActiveEffectKind::ItemFourthArmorEpic,
       {{"radius", "2"}, {"frequency", "5"}},
       Target::Hero,
       true,
       [](auto& e, auto&) {
         return As<AE::ItemFourthArmorEpic>(e).Radius() * As<AE::ItemFourthArmorEpic>(e).Frequency();
       },
       10},
  };
  return cases;
}

TEST(ActiveEffectCatalogue, EachKindKeepsItsValuesAndRegistersWhereItMay) {
  for (const ActiveCase& c : ActiveCases()) {
    SCOPED_TRACE(c.name);
    // Some kinds occur in several rows, and an effect still held from an earlier row would change
    // what CanApply answers, so each row starts with new characters.
    ActiveBed b;
    std::shared_ptr<CL::Characters::Character> receiver = b.enemy_;
    if (c.target == Target::Hero) receiver = b.hero_;
    if (c.target == Target::Boss) receiver = b.boss_;
    std::vector<Taken> hits;
    // Recording has to start before Apply, because Poison and Bolt deal their first hit inside it.
    const auto connection = Record(*receiver, hits);
    const auto effect = b.Apply(c.kind, c.params, receiver);
    // An effect is returned even when the receiver does not keep it, as in the rows with held
    // false. A null would be dereferenced just below, so the test stops here.
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->Kind(), c.kind);
    // CanApply turns false once an entry of the kind is held. That is also so for the slow,
    // although a second one can still be stacked on it.
    EXPECT_EQ(!receiver->CanApply(c.kind), c.held);
    EXPECT_EQ(hits, c.atOnce);
    // Created after the receiver's hits were compared, so damage dealt by computed falls on a
    // separate enemy and can be read from its health alone.
    const auto other = b.bed_.MakeEnemy({.maxHp = 100000});
    EXPECT_FLOAT_EQ(c.computed(*effect, *other), c.expected);
  }
}

TEST_F(ActiveCatalogue, EveryKindWithAClassIsRegisteredAndTheOthersAreNamed) {
  const auto& registered = AE::ActiveEffectBuilder::PrototypesByKind();
  // Walks the enum by number from 0 to Blood, so a kind placed after Blood would not be visited. A
  // new kind before it must either be registered or be added to the classless ones below.
  for (int kind = 0; kind <= static_cast<int>(ActiveEffectKind::Blood); ++kind) {
    const auto k = static_cast<ActiveEffectKind>(kind);
    const bool classless =
        k == ActiveEffectKind::Empty || k == ActiveEffectKind::PassivePoison || k == ActiveEffectKind::Blood;
    EXPECT_EQ(registered.contains(k), !classless) << kind;
  }
  bed_.AddActiveEffect("blood", ActiveEffectKind::Blood, {});
  try {
    (void)bed_.effects.GetEffect("blood");
    // Reached only when GetEffect did not throw. The handler then compares the whole message, in
    // which the kind appears by name and not by number.
    FAIL() << "a kind without a class";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "The given key 'Blood' was not present in the dictionary.");
  }
  // Two of the four parameters of a freeze are left out. The error comes while the effect is being
  // built, before a receiver is involved.
  bed_.AddActiveEffect("freeze", ActiveEffectKind::PassiveFreeze,
                       {{"duration_ordinary", "2"}, {"delay", "1"}});
  EXPECT_THROW((void)bed_.effects.GetEffect("freeze"), std::out_of_range);
}

// The damage of a timed kind is the snapshot m' x CurrentDamage x DamageBonus taken at Apply.
TEST_F(ActiveCatalogue, TimedDamageIsASnapshotOfTheMomentOfApply) {
  TestEffectDriver driver(*enemy_);
  std::vector<Taken> hits;
  const auto connection = Record(*enemy_, hits);
  (void)Apply(ActiveEffectKind::Ice, {{"multiplier", "0.3"}, {"frequency", "1"}, {"duration", "2"}}, enemy_);
  // Were the damage worked out at each tick, these changes would make it 0.3 x 1000 x 3 = 900; the
  // hits below stay at 0.3 x 100 x 1.5 = 45.
  hero_->ProjectileDamageCharacteristic()->CurrentDamage = 1000;
  hero_->ProjectileDamageCharacteristic()->SetDamageBonus(3);
  // Ticks fall at seconds 1 and 2. Going on to 3 passes the end of the effect, which frees its
  // kind on the enemy.
  driver.Advance(3);
  EXPECT_EQ(hits, (std::vector<Taken>{{HitType::Ice, 45, ActiveEffectKind::Ice},
                                      {HitType::Ice, 45, ActiveEffectKind::Ice}}));
  EXPECT_TRUE(enemy_->CanApply(ActiveEffectKind::Ice)) << "ended after its last tick";
}

TEST(ActiveEffectCatalogue, NothingIsDealtAfterDispose) {
  for (const ActiveEffectKind kind : {ActiveEffectKind::Fire, ActiveEffectKind::Poison, ActiveEffectKind::Ice,
                                      ActiveEffectKind::PassiveFire}) {
    ActiveBed b;
    const auto effect = std::dynamic_pointer_cast<AE::TimedDamageEffect>(b.Apply(kind, kTimed, b.enemy_));
    ASSERT_TRUE(effect);
    std::vector<Taken> hits;
    // Connected after Apply on purpose of the count: Poison has already dealt its immediate hit by
    // now, and only hits after Dispose should reach the list.
    const auto connection = Record(*b.enemy_, hits);
    effect->Dispose();
    effect->Invoke();
    effect->Complete();
    EXPECT_TRUE(hits.empty()) << static_cast<int>(kind);
    EXPECT_FALSE(b.enemy_->CanApply(kind)) << "a disposed effect no longer ends the entry";
  }
}

TEST_F(ActiveCatalogue, APassiveBurnAppliedAgainRestartsTheRunningOne) {
  TestEffectDriver driver(*enemy_);
  std::vector<Taken> hits;
  const auto connection = Record(*enemy_, hits);
  int updates = 0;
  std::shared_ptr<ActiveEffect> updated;
  const auto u = enemy_->EffectUpdated().Connect([&](const std::shared_ptr<ActiveEffect>& e) {
    ++updates;
    updated = e;
  });
  const auto first = Apply(ActiveEffectKind::PassiveFire, kTimed, enemy_);
  driver.Advance(2);
  EXPECT_EQ(hits.size(), 2u);
  // A burn with this damage would tick for 0.2 x 200 x 1.5 = 60. The last hit is still 30, so the
  // second burn restarts the clock but brings no damage of its own.
  hero_->ProjectileDamageCharacteristic()->CurrentDamage = 200;
  const auto second = Apply(ActiveEffectKind::PassiveFire, kTimed, enemy_);
  EXPECT_EQ(updates, 1);
  // The update signal carries the new effect, while the list of held effects keeps the old one. A
  // listener must not take the signalled object for the held one.
  EXPECT_EQ(updated, second);
  const auto held = enemy_->AppliedActiveEffects();
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0], first) << "the new burn is not held";
  // The restart came at second 2, after two ticks, so ticks follow at 3, 4 and 5 and the total is
  // five. Without a restart only the tick at 3 would be left, making three.
  driver.Advance(5);
  ASSERT_EQ(hits.size(), 5u) << "three more ticks from the restart, not one";
  EXPECT_FLOAT_EQ(hits.back().damage, 30) << "the running burn keeps its own damage";
  EXPECT_EQ(hits.back().effect, ActiveEffectKind::PassiveFire);
  EXPECT_EQ(hits.back().type, HitType::Fire);
  EXPECT_TRUE(enemy_->CanApply(ActiveEffectKind::PassiveFire));
}

TEST_F(ActiveCatalogue, TwoSlowsMultiplyAndEndTogether) {
  TestEffectDriver driver(*enemy_);
  const Params slow{{"multiplier", "0.8"}, {"multiplier_boss", "0.9"}};
  const auto first = Apply(ActiveEffectKind::SlowProjectile, slow, enemy_);
  (void)Apply(ActiveEffectKind::SlowProjectile, slow, enemy_);
  EXPECT_EQ(enemy_->AppliedActiveEffects().size(), 2u) << "the one kind that stacks";
  // Each slow multiplies the speed by its own factor, 0.8 x 0.8 = 0.64. The boss value of 0.9
  // plays no part for an ordinary enemy.
  EXPECT_FLOAT_EQ(enemy_->BaseProjectileCharacteristic()->SpeedMultiplier, 0.64f);
  enemy_->RemoveEffects();
  EXPECT_FLOAT_EQ(enemy_->BaseProjectileCharacteristic()->SpeedMultiplier, 1.0f);
  EXPECT_TRUE(enemy_->AppliedActiveEffects().empty());

  // Completing one stacked slow drops the whole entry.
  (void)Apply(ActiveEffectKind::SlowProjectile, slow, enemy_);
  (void)Apply(ActiveEffectKind::SlowProjectile, slow, enemy_);
  enemy_->AppliedActiveEffects().front()->Complete();
  EXPECT_TRUE(enemy_->AppliedActiveEffects().empty());
  EXPECT_TRUE(enemy_->CanApply(ActiveEffectKind::SlowProjectile));
}

TEST(ActiveEffectCatalogue, AShieldComesBackEveryFrequencyOrOnceAtMinusOne) {
  struct Case {
    const char* frequency;
    // Whether the hero is shielded at 1, 3, 6 and 8 seconds.
    std::vector<bool> shielded;
    bool heldAtTheEnd;
  };
  // With a frequency of 5 and a duration of 2 the shield is up from 0 to 2 and from 5 to 7, hence
  // on at 1 and 6 and off at 3 and 8. With a frequency of 1 the kept pause is 1 - 2 = -1, which
  // means a single shield, after which the entry is dropped.
  for (const Case& c :
       {Case{"5", {true, false, true, false}, true}, Case{"1", {true, false, false, false}, false}}) {
    ActiveBed b;
    TestEffectDriver driver(*b.hero_);
    (void)b.Apply(ActiveEffectKind::DamageDefence, {{"frequency", c.frequency}, {"duration", "2"}}, b.hero_);
    std::vector<bool> seen;
    for (const float until : {1.0f, 3.0f, 6.0f, 8.0f}) {
      // The list holds absolute times but Advance takes a step, so the time already passed is
      // subtracted.
      driver.Advance(until - driver.Now());
      seen.push_back(b.hero_->HealthCharacteristic()->DamageDefence());
    }
    EXPECT_EQ(seen, c.shielded) << c.frequency;
    EXPECT_EQ(!b.hero_->CanApply(ActiveEffectKind::DamageDefence), c.heldAtTheEnd) << c.frequency;
  }
}

TEST_F(ActiveCatalogue, AShieldBlocksHitsAndWaitsWhileTheHeroRises) {
  TestEffectDriver driver(*hero_);
  // Set before Apply, so the effect meets a rising hero from its first moment. It stays held and
  // raises its shield within half a second after the rise ends.
  hero_->HealthCharacteristic()->SetIsRising(true);
  (void)Apply(ActiveEffectKind::DamageDefence, {{"frequency", "5"}, {"duration", "2"}}, hero_);
  driver.Advance(1);
  EXPECT_FALSE(hero_->HealthCharacteristic()->DamageDefence()) << "no shield while rising";
  hero_->HealthCharacteristic()->SetIsRising(false);
  driver.Advance(0.5f);
  EXPECT_TRUE(hero_->HealthCharacteristic()->DamageDefence());
  hero_->Hit(HitInfo(HitType::Normal, 50));
  EXPECT_FLOAT_EQ(hero_->Health(), 1000);
  // The shield came up after second 1 and lasts 2 seconds, so at 1.5 it could not have run out.
  // Its end here is the work of the removal.
  hero_->RemoveEffects();
  EXPECT_FALSE(hero_->HealthCharacteristic()->DamageDefence()) << "disposed with the shield off";

  // The single shield of a revive ends itself.
  (void)Apply(ActiveEffectKind::DamageDefenceSingle, {{"duration", "2"}}, hero_);
  EXPECT_TRUE(hero_->HealthCharacteristic()->DamageDefence());
  // Half a second beyond the duration of 2, with no call to remove anything: both the shield and
  // the entry of its kind are gone.
  driver.Advance(2.5f);
  EXPECT_FALSE(hero_->HealthCharacteristic()->DamageDefence());
  EXPECT_TRUE(hero_->CanApply(ActiveEffectKind::DamageDefenceSingle));
}

TEST_F(ActiveCatalogue, AFreezeWaitsThenHoldsItsTargetAndThenItsKind) {
  TestEffectDriver driver(*boss_);
  const Params freeze{
      {"duration_ordinary", "2"}, {"duration_boss", "0.5"}, {"defence_duration", "4"}, {"delay", "1"}};
  (void)Apply(ActiveEffectKind::PassiveFreeze, freeze, boss_);
  std::vector<bool> frozen;
  // For a boss the delay runs to 1, the freeze from 1 to 1.5 and the defence time for 4 more
  // seconds, to 5.5. The samples fall before the freeze, in it, after it, late in the defence time
  // and past its end.
  for (const float until : {0.9f, 1.2f, 1.7f, 5.0f, 5.7f}) {
    driver.Advance(until - driver.Now());
    frozen.push_back(boss_->IsFrozen());
    if (until == 5.0f) {
      EXPECT_FALSE(boss_->CanApply(ActiveEffectKind::PassiveFreeze)) << "held during its defence time";
    }
  }
  EXPECT_EQ(frozen, (std::vector<bool>{false, true, false, false, false}));
  EXPECT_TRUE(boss_->CanApply(ActiveEffectKind::PassiveFreeze));
}

TEST_F(ActiveCatalogue, ABoltStrikesOnceUntilItEnds) {
  std::vector<Taken> hits;
  const auto connection = Record(*enemy_, hits);
  const auto bolt = Apply(ActiveEffectKind::Bolt, {{"multiplier", "0.5"}}, enemy_);
  (void)Apply(ActiveEffectKind::Bolt, {{"multiplier", "0.5"}}, enemy_);
  EXPECT_EQ(hits.size(), 1u) << "a second bolt while the first is held does nothing";
  const auto chained = bed_.MakeEnemy({.maxHp = 1000});
  // The chain target loses 0.5 x 150 = 75 of its 1000. This strike is not in hits, which records
  // only the first enemy.
  As<AE::BoltEffect>(*bolt).Invoke(*chained);
  EXPECT_FLOAT_EQ(chained->Health(), 925) << "the chain deals the kept hit";
  // No driver runs in this test, so the bolt stays held until it is completed here. Only then can
  // the next one strike.
  bolt->Complete();
  (void)Apply(ActiveEffectKind::Bolt, {{"multiplier", "0.5"}}, enemy_);
  EXPECT_EQ(hits.size(), 2u);
}

TEST_F(ActiveCatalogue, PreparedHitsNameTheApplierEquipmentWhenDealt) {
  hero_->SetSourceEquipment({{"row", {"amulet"}}});
  CL::ResistSystem::MobsResistsParams resists;
  // Uses the id that Apply gives its rows; under another key the bomb's hit would not meet the
  // weakness.
  resists.Weakness.insert_or_assign("row", 1.0f);
  const auto target = bed_.MakeEnemy({.maxHp = 1000});
  const auto bomb = Apply(ActiveEffectKind::DeathBomb, {{"multiplier", "1"}}, enemy_);
  // The resistance id of the bomb's hit is the id of the row of its kind.
  target->SetResists(resists);
  // The equipment changes after the bomb was applied but before it goes off. Both names turn up in
  // the match, so the hit asks for the equipment when it is dealt.
  hero_->SetSourceEquipment({{"row", {"amulet", "ring"}}});
  As<AE::DeathBomb>(*bomb).Invoke(*target);
  // The weakness of 1 adds one full share: 150 x (1 + 1) = 300 off 1000.
  EXPECT_FLOAT_EQ(target->Health(), 700) << "150 and a weakness of 1";
  const auto& weak = target->ResistsWeaponMatchCharacteristic().WeaknessWeaponMatches();
  ASSERT_EQ(weak.size(), 1u);
  EXPECT_EQ(weak[0].MatchedEquipment, (std::vector<std::string>{"amulet", "ring"}));
}

// The container of an active ability: multiplier x (1 + the modifiers) x CurrentDamage x DamageBonus at
// each contact.
TEST_F(ActiveCatalogue, AContainerDealsItsShareOfTheDamageOfTheMoment) {
  const auto ability =
      BuildEffect(EffectKind::Activator,
                  {{"effect_container", "Circle"}, {"effect_type", "fire"}, {"multiplier", "0.5"}}, "blades");
  hero_->AddEffects({ability});
  auto& container = *dynamic_cast<CL::BattleLogic::Abilities::ActiveEffectAbility&>(*ability).Container();
  const auto target = bed_.MakeEnemy({.maxHp = 1000});
  std::vector<Taken> hits;
  const auto connection = Record(*target, hits);
  // Added after the container was fetched, and it still counts: 0.5 x 1.2 x 100 x 1.5 = 90. Once
  // CurrentDamage is 200 the next contact gives 180, unlike a timed effect, which keeps the damage
  // it was applied with.
  dynamic_cast<CL::BattleLogic::Abilities::ActiveEffectAbility&>(*ability).AddModifier(0.2f);
  container.ApplyCollisionHit(*target, "fire", ActiveEffectKind::Fire);
  hero_->ProjectileDamageCharacteristic()->CurrentDamage = 200;
  container.ApplyCollisionHit(*target, "fire", ActiveEffectKind::Fire);
  EXPECT_EQ(hits, (std::vector<Taken>{{HitType::Collision, 90, ActiveEffectKind::Fire},
                                      {HitType::Collision, 180, ActiveEffectKind::Fire}}));
}

}  // namespace
}  // namespace TW::RH::Tests::Battle
