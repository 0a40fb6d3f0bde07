/*
 * Checks timed damage effects tick by tick and then the rules by which a character holds active
 * effects. The TimedDamage fixture writes burn and poison rows and applies them from a hero to an
 * enemy; Drive plays the part of the view by calling Invoke on a stepped clock and Complete at the
 * end. Record gathers what the enemy takes, and recording starts before Apply when an immediate
 * hit matters. The EffectReceiver tests leave damage out and pass Marker objects straight to the
 * receiver, counting the calls it makes on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/ActiveEffects/TimedDamageEffects.h"
#include "CoreLogic/BattleTestBed.h"

namespace TW::RH::Tests::Battle {
namespace {

using CL::BattleLogic::ActiveEffects::ActiveEffect;
using CL::BattleLogic::ActiveEffects::ActiveEffectKind;
using CL::BattleLogic::ActiveEffects::TimedDamageEffect;

// Drives a timed damage effect the way its view does, on a clock of fixed steps: a tick every Frequency
// seconds, the elapsed time growing by Frequency per tick, the end after the tick at which it reaches
// Duration. Returns the clock times of the ticks.
std::vector<float> Drive(TimedDamageEffect& effect, float step = 0.25f) {
  std::vector<float> ticks;
  float clock = 0, nextTick = effect.Frequency(), elapsed = 0;
  // Checked before each tick, so a duration that is not a multiple of the frequency is rounded up:
  // for 2.5 at a frequency of 1, elapsed is 2 after the second tick and a third still follows. The
  // frequency must be above zero, or elapsed never grows and the loop does not end.
  while (elapsed < effect.Duration()) {
    clock += step;
    // The small margin keeps rounding in the summed clock from pushing a tick back by a whole
    // step. The default step of 0.25 adds up exactly, so the returned times can be compared with
    // ==.
    if (clock + 1e-4f < nextTick) continue;
    effect.Invoke();
    ticks.push_back(clock);
    elapsed += effect.Frequency();
    nextTick += effect.Frequency();
  }
  // Completing is what frees the kind on the receiver; tests that apply the same kind after Drive
  // rely on it.
  effect.Complete();
  return ticks;
}

// Parallel lists: the same index in all three describes one hit. Kept apart so a test can compare
// only the values or only the kinds.
struct Hits {
  std::vector<HitType> kinds;
  std::vector<float> values;
  std::vector<ActiveEffectKind> effects;
};

// Holds hits by reference, so the struct must be declared before the connection and outlive it.
[[nodiscard]] TW::RH::Common::Connection Record(CL::Characters::Character& character, Hits& hits) {
  return character.BaseHealthCharacteristic()->DamageReceived().Connect(
      [&hits](float value, float, HitType kind, const HitInfo& hit) {
        hits.kinds.push_back(kind);
        hits.values.push_back(value);
        hits.effects.push_back(hit.ActiveEffectKind());
      });
}

class TimedDamage : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.AddActiveEffect("burn", ActiveEffectKind::Fire,
                         {{"multiplier", "0.2"}, {"frequency", "1"}, {"duration", "3"}});
    // The same kind as the row above with another duration, so the two share one entry on an enemy
    // and cannot run side by side.
    bed_.AddActiveEffect("short_burn", ActiveEffectKind::Fire,
                         {{"multiplier", "0.2"}, {"frequency", "1"}, {"duration", "2.5"}});
    bed_.AddActiveEffect("poison", ActiveEffectKind::Poison,
                         {{"multiplier", "0.1"}, {"frequency", "1"}, {"duration", "3"}});
    bed_.heroes->attack = 100;
    hero_ = bed_.MakeHero();
    hero_->ProjectileDamageCharacteristic()->SetDamageBonus(1.5f);
    enemy_ = bed_.MakeEnemy({.maxHp = 10000});
  }

  // Gives null when the effect is not a timed damage effect. An effect that the enemy refused
  // still comes back as an object, so a result that is not null does not mean it is held.
  std::shared_ptr<TimedDamageEffect> Apply(const std::string& id) {
    auto effect = bed_.effects.ApplyEffectById(id, enemy_, hero_, *hero_->ProjectileDamageCharacteristic());
    return std::dynamic_pointer_cast<TimedDamageEffect>(effect);
  }

  BattleTestBed bed_;
  std::shared_ptr<CL::Characters::PlayerCharacter> hero_;
  std::shared_ptr<CL::Characters::Enemy> enemy_;
};

TEST_F(TimedDamage, ABurnTicksThreeTimesForItsFixedDamage) {
  Hits hits;
  const auto connection = Record(*enemy_, hits);
  int added = 0;
  const auto adds = enemy_->EffectAdded().Connect([&](const std::shared_ptr<ActiveEffect>&) { ++added; });
  const auto burn = Apply("burn");
  ASSERT_TRUE(burn);
  EXPECT_EQ(added, 1);
  EXPECT_TRUE(hits.values.empty()) << "a burn waits for its first tick";
  // Later changes of the applier's damage do not alter a running burn.
  hero_->ProjectileDamageCharacteristic()->CurrentDamage = 1000;

  EXPECT_EQ(Drive(*burn), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(hits.values, (std::vector<float>{30, 30, 30})) << "0.2 x 100 x 1.5";
  EXPECT_EQ(hits.kinds, (std::vector<HitType>{HitType::Fire, HitType::Fire, HitType::Fire}));
  EXPECT_EQ(hits.effects[0], ActiveEffectKind::Fire);
  EXPECT_TRUE(enemy_->CanApply(ActiveEffectKind::Fire)) << "completed, so a new burn may come";

  const auto shortBurn = Apply("short_burn");
  EXPECT_EQ(Drive(*shortBurn).size(), 3u) << "2.5 seconds tick three times too";
}

TEST_F(TimedDamage, APoisonHitsAtOnceAndThenOnEveryTick) {
  Hits hits;
  const auto connection = Record(*enemy_, hits);
  const auto poison = Apply("poison");
  EXPECT_EQ(hits.values.size(), 1u);
  EXPECT_EQ(Drive(*poison).size(), 3u);
  // One hit on applying and three ticks, each 0.1 x 100 x 1.5 = 15.
  EXPECT_EQ(hits.values, (std::vector<float>{15, 15, 15, 15}));
  EXPECT_EQ(hits.kinds.back(), HitType::Poison);
}

TEST_F(TimedDamage, ASecondBurnWaitsUntilTheFirstEnds) {
  Hits hits;
  const auto connection = Record(*enemy_, hits);
  const auto first = Apply("burn");
  const auto second = Apply("burn");
  EXPECT_EQ(enemy_->AppliedActiveEffects().size(), 1u);
  // Ticking the refused burn by hand shows that an effect without a receiver's entry deals
  // nothing.
  second->Invoke();
  EXPECT_TRUE(hits.values.empty()) << "the second burn was never registered";
  // Poison is another kind, so the burn still held does not stand in its way. Only the second
  // poison is turned away, before its immediate hit.
  const auto poisonAgain = Apply("poison");
  const auto secondPoison = Apply("poison");
  EXPECT_EQ(hits.values.size(), 1u) << "a second poison does not even hit once";

  Drive(*first);
  const auto third = Apply("burn");
  EXPECT_FALSE(enemy_->CanApply(ActiveEffectKind::Fire));
}

TEST_F(TimedDamage, NothingTicksAfterDispose) {
  Hits hits;
  const auto connection = Record(*enemy_, hits);
  const auto burn = Apply("burn");
  burn->Dispose();
  burn->Invoke();
  EXPECT_TRUE(hits.values.empty());
}

TEST_F(TimedDamage, ADeadEnemyDisposesWhatItCarries) {
  const auto burn = Apply("burn");
  // The test's own pointer keeps the burn alive past this call, so the Invoke below runs on an
  // effect the enemy has already let go.
  enemy_->Dispose();
  EXPECT_TRUE(enemy_->AppliedActiveEffects().empty());
  Hits hits;
  const auto connection = Record(*enemy_, hits);
  burn->Invoke();
  EXPECT_TRUE(hits.values.empty());
}

TEST_F(TimedDamage, TicksCarryTheApplierEquipmentAndMeetResistances) {
  hero_->SetSourceEquipment({{"burn", {"red_bow"}}});
  CL::ResistSystem::MobsResistsParams resists;
  // The id of the effect's row is the key for both the resistance and the source equipment. The
  // tick of 0.2 x 150 = 30 is halved to 15; the weakness entry under another key leaves it alone.
  resists.Resistance.insert_or_assign("burn", 0.5f);
  resists.Weakness.insert_or_assign("physical", 1.0f);
  enemy_->SetResists(resists);
  Hits hits;
  const auto connection = Record(*enemy_, hits);
  const auto burn = Apply("burn");
  burn->Invoke();
  EXPECT_EQ(hits.values, std::vector<float>{15})
      << "the burn's id is resisted, the physical weakness does not count";
  const auto& matches = enemy_->ResistsWeaponMatchCharacteristic().ResistsWeaponMatches();
  ASSERT_EQ(matches.size(), 1u);
  EXPECT_EQ(matches[0].ResistId, "burn");
  EXPECT_EQ(matches[0].MatchedEquipment, std::vector<std::string>{"red_bow"});
}

TEST_F(TimedDamage, AMissingParameterFailsWithTheFixedMessage) {
  // Only the frequency is left out. The error comes from GetEffect, so a bad row shows when the
  // effect is built, not when it first ticks.
  bed_.AddActiveEffect("broken", ActiveEffectKind::Fire, {{"multiplier", "0.2"}, {"duration", "3"}});
  try {
    (void)bed_.effects.GetEffect("broken");
    FAIL() << "built without its frequency";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "ActiveEffectData does not contain parameter 'frequency' in config data");
  }
  EXPECT_THROW((void)bed_.effects.GetEffect("nothing"), std::out_of_range);
  bed_.AddActiveEffect("blood", ActiveEffectKind::Blood, {});
  EXPECT_THROW((void)bed_.effects.GetEffect("blood"), std::out_of_range) << "a kind without a class";
}

TEST_F(TimedDamage, TheIdOfAKind) {
  // Poison is the kind with a single row here, while Fire has two. Both lookups are made twice in
  // mixed order, so a kind without a row must neither throw nor change later answers.
  EXPECT_EQ(bed_.effects.GetIdByKind(ActiveEffectKind::Poison), "poison");
  EXPECT_EQ(bed_.effects.GetIdByKind(ActiveEffectKind::Empty), "");
  EXPECT_EQ(bed_.effects.GetIdByKind(ActiveEffectKind::Empty), "");
  EXPECT_EQ(bed_.effects.GetIdByKind(ActiveEffectKind::Poison), "poison");
}

TEST_F(TimedDamage, TheWeaponAppliesItsEffectsWithTheBuffsOfItsAbility) {
  bed_.ScriptHeroRolls({0.9});
  hero_ = bed_.MakeHero();
  hero_->WeaponCharacteristic()->AddActiveEffect("fire_arrows", "burn");
  // The buff's second field is matched with the ability that the burn was added under. Only this
  // one counts, giving 0.2 x (1 + 1); the 5 for another ability would make it 0.2 x 7.
  hero_->BuffCharacteristic()->AddEffect({"card", "fire_arrows", 1.0f});
  hero_->BuffCharacteristic()->AddEffect({"card", "other", 5.0f});
  std::shared_ptr<ActiveEffect> added;
  // The projectile applies the burn itself and does not hand it back, so the effect is caught from
  // the enemy's signal.
  const auto adds = enemy_->EffectAdded().Connect([&](const std::shared_ptr<ActiveEffect>& e) { added = e; });
  hero_->GetProjectile(CL::BattleLogic::ProjectileType::Main)->ApplyProjectileDamage(*enemy_, {});
  const auto burn = std::dynamic_pointer_cast<TimedDamageEffect>(added);
  ASSERT_TRUE(burn);
  EXPECT_FLOAT_EQ(burn->Damage(), 0.2f * 2 * 100 * 1.5f) << "one buff of 1 doubles the multiplier";
  EXPECT_TRUE(burn->MultiplierModifiers().empty()) << "reset after applying";
}

// The receiver's side of the contract, kind by kind.
class Marker final : public ActiveEffect {
 public:
  explicit Marker(ActiveEffectKind kind) : kind_(kind) {}
  ActiveEffectKind Kind() const override { return kind_; }
  std::shared_ptr<ActiveEffect> CreateInstance(
      const CL::BattleLogic::ActiveEffects::ActiveEffectData&) const override {
    return nullptr;
  }
  void Apply(const std::shared_ptr<CL::BattleLogic::ActiveEffects::IEffectReceiver>&,
             const std::shared_ptr<CL::BattleLogic::ActiveEffects::IEffectApplier>&,
             const CL::Characteristics::BaseProjectileDamageCharacteristic&) override {}
  void Complete() override { ++completed; }
  void Dispose() override { ++disposed; }
  int completed = 0;
  int disposed = 0;

 private:
  ActiveEffectKind kind_;
};

TEST(EffectReceiver, HoldsOneEntryPerKindAsTheFlagsSay) {
  struct Case {
    bool canUpdate, isStackable;
    int added, updated;
    size_t held;
  };
  // Without flags the second effect is ignored; canUpdate signals an update but still holds one;
  // isStackable holds both. With both flags set stacking wins: two are added and no update is
  // signalled.
  for (const Case& c : {Case{false, false, 1, 0, 1}, Case{true, false, 1, 1, 1}, Case{false, true, 2, 0, 2},
                        Case{true, true, 2, 0, 2}}) {
    BattleTestBed bed;
    const auto enemy = bed.MakeEnemy();
    int added = 0, updated = 0;
    const auto a = enemy->EffectAdded().Connect([&](const auto&) { ++added; });
    const auto u = enemy->EffectUpdated().Connect([&](const auto&) { ++updated; });
    const auto first = std::make_shared<Marker>(ActiveEffectKind::SlowProjectile);
    const auto second = std::make_shared<Marker>(ActiveEffectKind::SlowProjectile);
    enemy->ApplyEffect(first, c.canUpdate, c.isStackable);
    enemy->ApplyEffect(second, c.canUpdate, c.isStackable);
    EXPECT_EQ(added, c.added);
    EXPECT_EQ(updated, c.updated);
    EXPECT_EQ(enemy->AppliedActiveEffects().size(), c.held);
    EXPECT_FALSE(enemy->CanApply(ActiveEffectKind::SlowProjectile));

    // Completing one drops the whole entry of its kind.
    enemy->OnEffectCompleted(*first);
    EXPECT_EQ(first->disposed, 1);
    EXPECT_TRUE(enemy->AppliedActiveEffects().empty());
  }
}

TEST(EffectReceiver, RemoveEffectsCompletesEveryHeldEffect) {
  BattleTestBed bed;
  const auto enemy = bed.MakeEnemy();
  int resets = 0;
  const auto r = enemy->EffectResetting().Connect([&] { ++resets; });
  const auto slow = std::make_shared<Marker>(ActiveEffectKind::SlowProjectile);
  const auto shield = std::make_shared<Marker>(ActiveEffectKind::DamageDefence);
  enemy->ApplyEffect(slow, false, false);
  enemy->ApplyEffect(shield, false, false);
  const auto held = enemy->AppliedActiveEffects();
  ASSERT_EQ(held.size(), 2u);
  EXPECT_EQ(held[0], slow);
  enemy->RemoveEffects();
  // One signal for the whole removal, not one for each of the two effects.
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(slow->completed + shield->completed, 2);
  EXPECT_TRUE(enemy->AppliedActiveEffects().empty());
}

}  // namespace
}  // namespace TW::RH::Tests::Battle
