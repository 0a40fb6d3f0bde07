/*
 * Runs enemies through a complete battle session: creation from the chapter's tables, effects
 * granted to all of them, death with its loot, and the level-up offer that a kill leads to. The
 * fixture owns one session world at a time over a device that stays; enemies are made through the
 * factory, killed by one oversized hit, and the outcome is read from the factory, the battle and a
 * log of credited currency. Restart saves the store and rebuilds the world, so only what passes
 * through the device survives it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/BattleLogic/LevelUpSystem.h"
#include "CoreLogic/Characteristics/ActiveEffectCharacteristics.h"
#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "CoreLogic/Characters/IPatrolman.h"
#include "CoreLogic/SessionWorld.h"

namespace TW::RH::Tests::Session {
namespace {

using CL::BattleLogic::HitInfo;
using CL::BattleLogic::HitType;
using CL::Currency::CurrencyType;

// The instant effect applier of an ability aimed at enemies, granting "burn".
std::shared_ptr<CL::BattleLogic::Abilities::Effect> GrantBurn() {
  return Battle::BuildEffect(CL::BattleLogic::Abilities::EffectKind::InstantEffectActivator,
                             {{"effect_type", "burn"}}, "plague");
}

// A mercenary guard, as an attacker.
struct Guard final : CL::Characters::Character, CL::Characters::IPatrolman {
  // A kill by this attacker is the byGuard case of DeathTest: the enemy still dies, but neither
  // loot nor experience is credited.
  explicit Guard(CL::BattleLogic::IBattleManager& battle) : Character(battle) {}
  float GetProjectileDamage(const HitInfo& hit) const override { return hit.Damage(); }
  float ProjectileDamage() const override { return 0.0f; }
  bool IsBoss() const override { return false; }
};

// Members are destroyed in reverse order of declaration: first the connection, then the world, and
// only then the log its handler writes to and the device the world was built on. Keep that order
// when adding members.
class EnemiesTest : public ::testing::Test {
 protected:
  EnemiesTest() {
    world_ = std::make_unique<SessionWorld>(device);
    EXPECT_EQ(world_->StartSession(), nullptr);
    // Connected once, to the currency object of the first world. Restart does not connect again,
    // so a test should read the log before it restarts.
    credits_ = world_->currency->CurrencyAdded().Connect(
        [this](CurrencyType type, int64_t amount, const std::string& source) {
          credits.emplace_back(type, amount, source);
        });
  }
  // The next start of the game over what the store saved.
  SessionWorld& Restart() {
    // The order counts: save while the old session still lives, forget what was registered with
    // the store, destroy the old world, then build the next one on the same device. References
    // obtained from World() before this call dangle afterwards, so callers go on with the returned
    // one.
    device.store->Save(false, {});
    device.store->registered.clear();
    world_.reset();
    world_ = std::make_unique<SessionWorld>(device);
    EXPECT_EQ(world_->StartSession(), nullptr);
    return *world_;
  }
  SessionWorld& World() { return *world_; }
  TamberWorks::EnemyFactory& Factory() { return *world_->battle->EnemyFactory(); }
  // Each enemy gets its own settings object, so a dividing enemy does not change the others. The
  // strength is fixed at 1; the scaling test calls the factory itself.
  std::shared_ptr<CL::Characters::Enemy> Create(const std::string& id, bool dividing = false) {
    auto settings = std::make_shared<Battle::FakeEnemySettings>();
    settings->dividing = dividing;
    return Factory().CreateEnemy(id, settings, 1.0f);
  }
  // With no attacker given the kill counts as the hero's: the "normal" death case passes null and
  // is credited.
  static void Kill(CL::Characters::Enemy& enemy, CL::Characters::ICharacter* attacker = nullptr) {
    enemy.Hit(HitInfo(HitType::Normal, 10000.0f, attacker, CL::BattleLogic::HitInfoProjectile("test")));
  }

  Device device;
  std::vector<std::tuple<CurrencyType, int64_t, std::string>> credits;

 private:
  std::unique_ptr<SessionWorld> world_;
  TW::RH::Common::Connection credits_;
};

// An id fails at the first table that lacks it: "ghost" and "nobody" stop at the chapter's list,
// while "imp" passes that list and is missing from the common one. A refused creation must also
// leave nothing behind in the factory's list.
TEST_F(EnemiesTest, AMonsterTheChapterDoesNotListOrTheCommonTableLacksIsRefused) {
  const struct {
    const char* id;
    const char* message;
  } cases[] = {{"ghost", "Can't find Enemy ghost in Chapter Settings: chapter_1"},
               {"imp", "Can't find Enemy imp in Common Settings"},
               {"nobody", "Can't find Enemy nobody in Chapter Settings: chapter_1"}};
  for (const auto& c : cases) {
    try {
      (void)Create(c.id);
      ADD_FAILURE() << c.id;
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
  EXPECT_TRUE(Factory().Enemies().empty());
}

TEST_F(EnemiesTest, TheHerosHealthHearsOfTheEnemiesDeathsThroughTheFactory) {
  // Counted in a freshly started session before the test connects anything, so the one listener
  // belongs to the session itself. Another subscriber added there changes this number.
  EXPECT_EQ(Factory().Died().ListenerCount(), 1u);
}

TEST_F(EnemiesTest, AnEnemyHasItsChaptersNumbersScaledByItsStrength) {
  const auto enemy = Factory().CreateEnemy("mob_a", std::make_shared<Battle::FakeEnemySettings>(), 1.5f);
  // Divided by the strength of 1.5, the three expected values correspond to 50 health, 8
  // projectile damage and 5 collision damage.
  EXPECT_FLOAT_EQ(enemy->MaxHP(), 75.0f);
  EXPECT_FLOAT_EQ(enemy->ProjectileDamage(), 12.0f);
  EXPECT_FLOAT_EQ(enemy->Data().CollisionDamage(), 7.5f);
  EXPECT_EQ(enemy->Data().CommonData().Tags, std::vector<std::string>{"beast"});
  CL::ResistSystem::MobsResistsParams beast;
  beast.Resistance["poison"] = 0.3f;
  beast.Weakness["fire"] = 0.2f;
  EXPECT_EQ(enemy->ResistsParams(), beast) << "the tag table's row for its tag";
  EXPECT_EQ(Factory().Enemies().size(), 1u);
}

// The factory remembers a grant in its own characteristic and also hands it to the enemies, so
// both places are checked: the list of the factory and the effects each enemy holds.
TEST_F(EnemiesTest, AGrantedBurnReachesTheLivingEnemiesAndEveryEnemyAfterUntilRemoved) {
  const std::vector living{Create("mob_a"), Create("mob_a"), Create("enemy_slime")};
  const std::vector<std::shared_ptr<CL::BattleLogic::Abilities::Effect>> grant{GrantBurn()};
  Factory().AddEffects(grant);
  for (const auto& enemy : living) EXPECT_EQ(enemy->AppliedActiveEffects().size(), 1u);
  // The very same effect object is granted a second time.
  Factory().AddEffects(grant);
  EXPECT_EQ(Factory().AppliedEffectCharacteristic()->GetEffects().size(), 1u)
      << "a non-stacking grant is kept once";
  for (const auto& enemy : living) EXPECT_EQ(enemy->AppliedActiveEffects().size(), 1u) << "still held once";
  const auto later = Create("mob_a");
  EXPECT_EQ(later->AppliedActiveEffects().size(), 1u);

  // Removal has to work in both directions: the living enemies lose the burn, and one created
  // afterwards no longer inherits it.
  Factory().RemoveEffects();
  for (const auto& enemy : living) EXPECT_TRUE(enemy->AppliedActiveEffects().empty());
  EXPECT_TRUE(Create("mob_a")->AppliedActiveEffects().empty());
}

TEST_F(EnemiesTest, AbilitiesAimedAtEnemiesReachTheFactoryAndTheRebuildEndsTheirEffects) {
  const auto enemy = Create("mob_a");
  Factory().AddEffects({GrantBurn()});
  // The burn was put on the factory directly and belongs to no ability the hero has taken, so the
  // rebuild has no source from which to grant it again.
  World().battle->ResetAbilities();
  EXPECT_TRUE(enemy->AppliedActiveEffects().empty());
  EXPECT_TRUE(Factory().AppliedEffectCharacteristic()->GetEffects().empty());
}

// The fields dividing and byGuard set up the death, credited and diedRaised say what it must
// cause. One flag covers the loot event, the currency log and the level, because these three are
// expected to agree.
struct DeathCase {
  const char* name;
  bool dividing;
  bool byGuard;
  bool credited;
  bool diedRaised;
};

class DeathTest : public EnemiesTest, public ::testing::WithParamInterface<DeathCase> {};

// The enemy leaves the factory's list in every case. A guard's kill still raises Died but drops
// nothing, and a dividing enemy raises neither Died nor the loot event.
TEST_P(DeathTest, ADeathSettlesItsLootAndLeavesTheList) {
  const auto enemy = Create("mob_a", GetParam().dividing);
  int died = 0;
  int dropped = 0;
  auto a = Factory().Died().Connect([&died] { ++died; });
  auto b = enemy->LootDropped().Connect([&dropped](const CL::Loot::Loot&) { ++dropped; });
  Guard guard(*World().battle);
  Kill(*enemy, GetParam().byGuard ? &guard : nullptr);
  EXPECT_EQ(died, GetParam().diedRaised ? 1 : 0);
  EXPECT_EQ(dropped, GetParam().credited ? 1 : 0);
  EXPECT_EQ(credits.empty(), !GetParam().credited);
  // One credited kill is enough for level 2, so the level shows whether the experience was
  // granted.
  EXPECT_EQ(World().battle->Progression()->Level(), GetParam().credited ? 2 : 1);
  EXPECT_TRUE(Factory().Enemies().empty());
}

INSTANTIATE_TEST_SUITE_P(Enemies, DeathTest,
                         ::testing::Values(DeathCase{"normal", false, false, true, true},
                                           DeathCase{"byAGuard", false, true, false, true},
                                           DeathCase{"dividing", true, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The road of one kill through the session: the loot is credited as "mob_die", the hero reaches level
// 2, is offered three distinct abilities, the same offer when he asks again and after a restart.
TEST_F(EnemiesTest, AKillOfMobARaisesTheHeroToLevelTwoWithAnOfferThatSurvivesARestart) {
  auto& world = World();
  const auto enemy = Create("mob_a");
  CL::Loot::Loot dropped;
  auto drop = enemy->LootDropped().Connect([&dropped](const CL::Loot::Loot& loot) { dropped = loot; });
  std::vector<int32_t> levels;
  auto levelUps = world.battle->LevelUp().Connect([&levels](int32_t level) { levels.push_back(level); });
  Kill(*enemy);

  EXPECT_EQ(dropped.LootObjects.find("scroll_weapon")->second, 2);
  // The log is compared whole, which checks the order of the credits and that there are no others.
  // The progress point carries an empty source, unlike the two currencies.
  EXPECT_EQ(credits, (std::vector<std::tuple<CurrencyType, int64_t, std::string>>{
                         {CurrencyType::Hard, 2, "mob_die"},
                         {CurrencyType::HeroProgress, 1, ""},
                         {CurrencyType::Soft, 3, "mob_die"}}));
  EXPECT_EQ(world.battle->ProgressionLevel(), 2);
  EXPECT_EQ(levels, std::vector<int32_t>{2});

  const auto offer = world.battle->GenerateRandomAbilities(CL::BattleLogic::AbilityHolder::LevelUp);
  ASSERT_TRUE(offer);
  ASSERT_EQ(offer->size(), 3u);
  EXPECT_EQ(std::set<std::string>(offer->begin(), offer->end()).size(), 3u);
  // A copy of the generator at its present position. If the second request drew a number, the
  // session's next draw would no longer match the copy's.
  TW::RH::Common::SystemRandom untouched = *world.battle->Random();
  EXPECT_EQ(world.battle->GenerateRandomAbilities(CL::BattleLogic::AbilityHolder::LevelUp), offer);
  EXPECT_EQ(world.battle->Random()->NextDouble(), untouched.NextDouble()) << "the second ask drew nothing";

  // The old session is gone from here on, so world must not be used again.
  auto& next = Restart();
  EXPECT_EQ(next.battle->ProgressionLevel(), 2);
  EXPECT_EQ(next.battle->GenerateRandomAbilities(CL::BattleLogic::AbilityHolder::LevelUp), offer);
  // The restored session has level 2 with its choice still open. Taking the second of the three
  // ids closes it: the last taken level moves to 2, and the next request has no offer to give.
  next.battle->SelectAbility(offer->at(1), CL::BattleLogic::AbilityHolder::LevelUp);
  EXPECT_EQ(next.battle->State()->AbilityState.AppliedAbilities, std::vector<std::string>{offer->at(1)});
  EXPECT_EQ(next.battle->LevelUpSystem()->LastTakenLevel(), 2);
  EXPECT_EQ(next.battle->GenerateRandomAbilities(CL::BattleLogic::AbilityHolder::LevelUp), std::nullopt)
      << "the one level gained has had its choice";
}

TEST_F(EnemiesTest, AnAbilityAtItsStackLimitLeavesTheLevelUpPool) {
  auto& world = World();
  // The Cheat holder takes an ability without any offer, so the stack can be filled without
  // gaining levels.
  world.battle->SelectAbility("strength", CL::BattleLogic::AbilityHolder::Cheat);
  // Taken before the second choice and read after it, so this relies on the system changing its
  // provider in place rather than replacing it.
  const auto* pool = &world.battle->LevelUpSystem()->GetProvider();
  EXPECT_NE(pool->GetAbility("strength"), nullptr);
  world.battle->SelectAbility("strength", CL::BattleLogic::AbilityHolder::Cheat);
  EXPECT_EQ(pool->GetAbility("strength"), nullptr) << "\"stackable\" 2, taken twice";
  auto& next = Restart();
  EXPECT_EQ(next.battle->LevelUpSystem()->GetProvider().GetAbility("strength"), nullptr)
      << "the taken abilities replayed at the restart count again";
}

}  // namespace
}  // namespace TW::RH::Tests::Session
