/*
 * Drives the heroes and skins managers through the HeroesTest fixture and checks what they leave
 * behind in manager state, in the wallet and in the journal's text lines. A test sets up funds,
 * battle level, chapter progress or store outcome, calls a manager, then compares the journal in
 * order, so an extra line fails it as surely as a missing one. Persistence is checked by Restart,
 * which saves, destroys the current world and builds another on the same device. References taken
 * from World before that call must not be used after it.
 */
#include <gtest/gtest.h>

#include "CoreLogic/PurchaseEvents.h"
#include "HeroesWorld.h"

namespace TW::RH::Tests::HeroesTests {
namespace {

using TW::RH::Tests::ScriptedStore;
using Texts = std::vector<std::string>;

TEST_F(HeroesTest, AFreshSaveOwnsOnlyTheDefaultHeroInHisDefaultSkin) {
  EXPECT_TRUE(World().journal->lines.empty());
  // The first pass reads the world made by SetUp and the second one rebuilt from its save, so the
  // defaults must come through a save and load unchanged.
  for (const bool restarted : {false, true}) {
    auto* world = restarted ? &Restart() : &World();
    const auto& heroes = *world->heroes;
    EXPECT_EQ(heroes.CurrentHero(), "knight");
    for (const auto& id : heroes.GetHeroesId()) {
      const auto* state = heroes.GetHeroState(id);
      ASSERT_NE(state, nullptr) << id;
      EXPECT_EQ(state->IsBought, id == "knight") << id;
      EXPECT_EQ(state->IsDiscovered, id == "knight") << id;
      EXPECT_EQ(state->Level, 1) << id;
      EXPECT_EQ(state->SelectedSkin, id + "_default") << id;
    }
    EXPECT_EQ(heroes.GetHeroesId().size(), 8u);
    EXPECT_EQ(heroes.GetCurrentHeroSkin(), "knight_default");
    EXPECT_EQ(heroes.GetCurrentCharacterDefaultAbilityId(), "guard");
    const auto kit = heroes.GetCurrentHeroEquipments();
    EXPECT_EQ(kit.size(), 2u);
    EXPECT_EQ(kit.find("shield")->second, 2);
    // The base health is 50.7, and MaxHp is a whole number with the fraction dropped, while
    // GetStatValue below keeps it.
    EXPECT_EQ(heroes.GetCurrentHeroData().MaxHp(), 50);
    EXPECT_FLOAT_EQ(heroes.GetStatValue(Stat::HP), 50.7f) << "names match without regard to case";
    // The level rows run from 1 to 4, which gives the maximum.
    EXPECT_EQ(heroes.GetHeroesMaxProgress(), 4);

    const auto& skins = *world->skins;
    for (const auto& id : skins.GetSkinsId()) {
      const bool isDefault = id.ends_with("_default");
      EXPECT_EQ(skins.IsBought(id), isDefault) << id;
      EXPECT_EQ(skins.IsDiscovered(id), isDefault) << id;
    }
  }
}

// The ranger needs 5 stages of chapter_1. The first try finds no entry for the chapter, which
// counts as 0 stages, and the second finds 4, so both are refused; exactly 5 is enough.
TEST_F(HeroesTest, AChapterProgressHeroOpensAtTheFifthCompletedStage) {
  auto& world = World();
  world.heroes->TryToBuyHero("ranger");
  device.chapters->completed["chapter_1"] = 4;
  world.heroes->TryToBuyHero("ranger");
  EXPECT_FALSE(world.Owns("ranger"));
  device.chapters->completed["chapter_1"] = 5;
  world.heroes->TryToBuyHero("ranger");
  EXPECT_TRUE(world.Owns("ranger"));
  EXPECT_EQ(Lines(), (Texts{"refused ranger", "refused ranger", "bought ranger"}));
}

TEST_F(HeroesTest, EachPriceKindHasItsWayAndItsRefusal) {
  struct Row {
    // Printed with a failed check, as the rows share one loop.
    const char* what;
    std::string hero;
    int64_t soft, hard;
    int32_t battleLevel;
    Texts lines;
    // Ownership after the attempt, not whether this attempt bought the hero: the knight's row is
    // true although his purchase is refused.
    bool owned;
    int64_t softLeft;
  };
  // Each paid kind is tried one unit short and then at the exact price, for example 499 and 500
  // soft for the mage. A refusal without price data covers three cases: no price row, a hero
  // already owned, and an unknown id. An unknown price kind alone leaves no line at all.
  const Row rows[] = {
      {"soft, short", "mage", 499, 0, 1, {"refused mage"}, false, 499},
      {"soft", "mage", 500, 0, 1, {"bought mage"}, true, 0},
      {"hard, short", "rogue", 0, 19, 1, {"refused rogue"}, false, 0},
      {"hard", "rogue", 0, 20, 1, {"bought rogue"}, true, 0},
      {"battle level short", "monk", 0, 0, 3, {"refused monk"}, false, 0},
      {"battle level", "monk", 0, 0, 4, {"bought monk"}, true, 0},
      {"an unknown price kind", "ghost", 0, 0, 1, {}, false, 0},
      {"no price", "nomad", 0, 0, 1, {"refused without price"}, false, 0},
      {"owned already", "knight", 0, 0, 1, {"refused without price"}, true, 0},
      {"no such hero", "nobody", 0, 0, 1, {"refused without price"}, false, 0},
  };
  for (const auto& row : rows) {
    // A new world for each row, so neither funds nor ownership carry over from the row before.
    auto& world = Start();
    world.Fund(row.soft, 0, row.hard);
    world.SetBattleLevel(row.battleLevel);
    // Drops whatever the preparation may have journaled, leaving only the lines of the purchase to
    // compare.
    Lines().clear();
    world.heroes->TryToBuyHero(row.hero);
    EXPECT_EQ(Lines(), row.lines) << row.what;
    EXPECT_EQ(world.Owns(row.hero), row.owned) << row.what;
    EXPECT_EQ(world.currency->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), row.softLeft) << row.what;
    // Empties the saved texts, so that the next Start finds no save and begins from the defaults.
    device.store->texts.clear();
  }
}

// The three store outcomes differ in timing: a failure is refused at once, a pending purchase
// leaves no trace, and success claims the hero only when the answer arrives. The store line comes
// before the bought line.
TEST_F(HeroesTest, AStoreHeroIsClaimedWhenTheStoreReportsSuccess) {
  auto& world = World();
  device.iap->SetOutcome(ScriptedStore::Outcome::Failure);
  world.heroes->TryToBuyHero("bard");
  EXPECT_EQ(Lines(), Texts{"refused bard"});
  device.iap->SetOutcome(ScriptedStore::Outcome::Pending);
  world.heroes->TryToBuyHero("bard");
  EXPECT_EQ(Lines(), Texts{"refused bard"}) << "nothing before the store answers";
  EXPECT_FALSE(world.Owns("bard"));
  ASSERT_TRUE(device.iap->CompletePending(true));
  EXPECT_TRUE(world.Owns("bard"));
  EXPECT_EQ(Lines(), (Texts{"refused bard", "store inapp", "bought bard"}));
  EXPECT_TRUE(Restart().Owns("bard"));
}

// The pending answer lives in the device's store and so outlasts the manager that asked for it.
// When it arrives, the old manager is destroyed and the new one must not claim the hero on its
// behalf.
TEST_F(HeroesTest, AStoreAnswerAfterTheManagerIsGoneDoesNothing) {
  device.iap->SetOutcome(ScriptedStore::Outcome::Pending);
  World().heroes->TryToBuyHero("bard");
  Restart();
  ASSERT_TRUE(device.iap->CompletePending(true));
  EXPECT_FALSE(World().Owns("bard"));
}

// Effects are applied in order, addition before percentage here: (100 + 10) x 1.1 is 121, whereas
// the reverse order would give 120. The ranger's own all-heroes effect stays out because he is not
// owned, so he starts at a plain 100.
TEST_F(HeroesTest, LevelEffectsApplyInOrderForTheHeroOrForAll) {
  auto& world = World();
  EXPECT_FLOAT_EQ(world.heroes->GetStatValue("knight", Stat::Damage), 110.0f);
  EXPECT_FLOAT_EQ(world.heroes->GetStatValue("ranger", Stat::Damage), 100.0f);
  world.Fund(1000, 100);
  world.SetBattleLevel(3);
  world.heroes->BuyLevel("knight");
  EXPECT_FLOAT_EQ(world.heroes->GetStatValue("knight", Stat::Damage), 121.0f) << "(100 + 10) x 1.1";
  EXPECT_FLOAT_EQ(world.heroes->GetStatValue("ranger", Stat::Damage), 110.0f) << "an all-heroes row";
  // Without a hero id the current hero, the knight, is used: (50 + 10) x 1.1 = 66.
  EXPECT_FLOAT_EQ(world.heroes->GetStatValue(Stat::Damage, 50.0f), 66.0f) << "the effects on a given base";
  // Level 3 brings an effect of 1000 Damage with target 0; if it counted, the value would jump far
  // above 121.
  world.heroes->BuyLevel("knight");
  EXPECT_EQ(world.heroes->GetHeroState("knight")->Level, 3);
  EXPECT_FLOAT_EQ(world.heroes->GetStatValue("knight", Stat::Damage), 121.0f)
      << "a row of no target counts nowhere";

  auto& next = Restart();
  EXPECT_FLOAT_EQ(next.heroes->GetStatValue("knight", Stat::Damage), 121.0f)
      << "rebuilt from the saved levels";
  EXPECT_FLOAT_EQ(next.heroes->GetStatValue("ranger", Stat::Damage), 110.0f);
}

// Level rows accumulate: at level 3 the knight has the sum of rows 1 to 3, not row 3 alone. Health
// adds 1 + 10 + 100 and attack adds 2 + 3 + 4, both on top of the stat with its effects.
TEST_F(HeroesTest, HealthAndAttackAddTheLevelRowsUpToTheHerosLevel) {
  auto& world = World();
  world.Fund(1000, 100);
  world.SetBattleLevel(4);
  EXPECT_FLOAT_EQ(world.heroes->GetHeroHp("knight"), 50.7f + 1.0f);
  world.heroes->BuyLevel("knight");
  world.heroes->BuyLevel("knight");
  EXPECT_FLOAT_EQ(world.heroes->GetHeroHp("knight"), 50.7f + 1.0f + 10.0f + 100.0f);
  EXPECT_FLOAT_EQ(world.heroes->GetHeroAttack("knight"), 121.0f + 2.0f + 3.0f + 4.0f)
      << "the effects do not apply to the rows' sums";
  // The mage's base of 80 gets the knight's level 2 effect without her being owned: 80 x 1.1 = 88.
  EXPECT_FLOAT_EQ(world.heroes->GetHeroAttack("mage"), 88.0f + 2.0f) << "the all-heroes row, then row 1";
}

TEST_F(HeroesTest, BuyingALevelRaisesAttackThenHealthThenTheUpgrade) {
  auto& world = World();
  // Enough for level 2, at 100 soft and 10 progress, but the remaining 50 and 15 fall short of the
  // 200 and 20 that level 3 costs.
  world.Fund(150, 25);
  world.SetBattleLevel(5);
  int32_t nextHp = 0;
  ASSERT_TRUE(world.heroes->TryGetNextHeroHp("knight", nextHp));
  // The result is the gain from the level 2 row, not the hero's total health.
  EXPECT_EQ(nextHp, 10);
  EXPECT_FALSE(world.heroes->TryGetNextHeroHp("ranger", nextHp)) << "not owned";
  EXPECT_TRUE(world.heroes->CanUpgradeAnyHero());
  world.heroes->BuyLevel("knight");
  EXPECT_EQ(Lines(), (Texts{"stats Attack 3 -1", "stats Health 10 -1", "upgraded knight 2 100 10"}));
  EXPECT_EQ(world.currency->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), 50);
  EXPECT_EQ(world.currency->GetCurrencyAmount(CL::Currency::CurrencyType::HeroProgress), 15);
  EXPECT_EQ(world.heroes->GetNextLevelData("knight")->Level, 3);
  EXPECT_FALSE(world.heroes->CanBuyLevel("knight")) << "level 3 costs more than is left";
  EXPECT_FALSE(world.heroes->CanUpgradeAnyHero());
  // With the journal emptied, the refused purchase below can be seen to raise nothing.
  Lines().clear();
  world.heroes->BuyLevel("knight");
  EXPECT_TRUE(Lines().empty());
}

// A hero may reach the battle level but not go beyond it, however much currency there is. Once the
// battle level is 10, the limit is the level table: two of the three purchases lead from 2 to 4
// and the third finds no row.
TEST_F(HeroesTest, AHeroLevelNeverPassesTheBattleLevel) {
  auto& world = World();
  world.Fund(100000, 1000);
  EXPECT_FALSE(world.heroes->CanBuyLevel("knight")) << "without a level track the battle level is 1";
  world.SetBattleLevel(2);
  EXPECT_TRUE(world.heroes->CanBuyLevel("knight"));
  world.heroes->BuyLevel("knight");
  EXPECT_FALSE(world.heroes->CanBuyLevel("knight"));
  world.heroes->BuyLevel("knight");
  EXPECT_EQ(world.heroes->GetHeroState("knight")->Level, 2);
  world.SetBattleLevel(10);
  world.heroes->BuyLevel("knight");
  world.heroes->BuyLevel("knight");
  world.heroes->BuyLevel("knight");
  EXPECT_EQ(world.heroes->GetHeroState("knight")->Level, 4) << "no row for level 5";
  EXPECT_EQ(world.heroes->GetNextLevelData("knight"), nullptr);
  EXPECT_FALSE(world.heroes->CanBuyLevel("nobody"));
}

TEST_F(HeroesTest, ARewardedHeroCountsHisEffectsOnceAndIsNotAnnounced) {
  auto& world = World();
  world.heroes->ApplyReward({"mage", "nobody"});
  EXPECT_TRUE(world.Owns("mage"));
  // The mage's level 1 effect gives 30 x 1.05 = 31.5; counting it again on the second reward would
  // raise the value further.
  EXPECT_FLOAT_EQ(world.heroes->GetStatValue("mage", Stat::HP), 31.5f);
  world.heroes->ApplyReward({"mage"});
  world.heroes->ApplyPostponedPurchase(world.heroes->GetPriceData("mage"));
  EXPECT_FLOAT_EQ(world.heroes->GetStatValue("mage", Stat::HP), 31.5f) << "an owned hero is skipped";
  EXPECT_TRUE(Lines().empty());
  world.heroes->ApplyReward({"ranger"});
  // The ranger's effect targets all heroes, so owning him lifts the knight as well: (100 + 10) x
  // 1.1.
  EXPECT_FLOAT_EQ(world.heroes->GetStatValue("knight", Stat::Damage), 121.0f);
}

// Each claim is announced once: the repeated bard event adds no line, and a skin's store id
// matches no hero. The rogue is claimed with no hard currency in the wallet, as a postponed
// purchase charges nothing here.
TEST_F(HeroesTest, ADuplicateTransactionOrAPostponedPurchaseClaimsAHeroNotYetOwned) {
  auto& world = World();
  world.bus->PushEvent(CL::DuplicateTransactionEvent{"bard"});
  world.bus->PushEvent(CL::DuplicateTransactionEvent{"bard"});
  world.bus->PushEvent(CL::DuplicateTransactionEvent{"skin_knight_gold"});
  world.heroes->ApplyPostponedPurchase(world.heroes->GetPriceData("rogue"));
  EXPECT_EQ(Lines(), (Texts{"bought bard", "bought rogue"}));
}

TEST_F(HeroesTest, SelectingHeroesSkinsAndTheSeenMark) {
  auto& world = World();
  world.heroes->SelectHero("nobody");
  world.heroes->SelectHero("ranger");
  EXPECT_EQ(world.heroes->CurrentHero(), "ranger") << "ownership is not required";
  EXPECT_EQ(world.heroes->GetCurrentHeroSkin(), "ranger_default");
  // The skin is accepted though it was never bought; the next two are ignored, one belonging to
  // another hero and one being unknown.
  world.heroes->SelectSkin("ranger_night", "ranger");
  world.heroes->SelectSkin("knight_gold", "ranger");
  world.heroes->SelectSkin("nothing", "ranger");
  EXPECT_EQ(world.heroes->GetCurrentHeroSkin(), "ranger_night");
  world.heroes->HeroDiscoverState("ranger", true);
  world.heroes->HeroDiscoverState("nobody", true);
  EXPECT_EQ(Lines(), (Texts{"changed ranger", "skin changed"}));

  auto& next = Restart();
  EXPECT_EQ(next.heroes->CurrentHero(), "ranger");
  EXPECT_EQ(next.heroes->GetCurrentHeroSkin(), "ranger_night");
  EXPECT_TRUE(next.heroes->GetHeroState("ranger")->IsDiscovered);
}

TEST_F(HeroesTest, TwoLevelRowsOfOneLevelDropTheRecord) {
  std::string text(kHeroesDefinitions);
  const std::string row = R"({"level":2,"softCurrencyPrice":100)";
  // Turns row 2 into a second row of level 1. If the definitions text no longer held this exact
  // row, find would return npos and replace would throw, so the test cannot pass unnoticed on
  // unchanged text.
  text.replace(text.find(row), row.size(), R"({"level":1,"softCurrencyPrice":100)");
  EXPECT_EQ(CL::Common::Definitions::FromJson(text).Find<CL::Heroes::Data::HeroesData>(), nullptr);
}

// ---- skins
// -------------------------------------------------------------------------------------------------

TEST_F(HeroesTest, NewSkinsAreThoseNotYetSeen) {
  auto& skins = *World().skins;
  EXPECT_TRUE(skins.AreNewSkinsAvailableForHero("knight"));
  EXPECT_FALSE(skins.AreNewSkinsAvailableForHero("mage"));
  EXPECT_FALSE(skins.AreNewSkinsAvailableForHero("rogue")) << "a hero without skins";
  skins.OnSkinDiscovered("knight_gold");
  // Marking a seen skin again still raises the event, hence the two equal lines below; an unknown
  // id raises none.
  skins.OnSkinDiscovered("knight_gold");
  skins.OnSkinDiscovered("nothing");
  EXPECT_FALSE(skins.AreNewSkinsAvailableForHero("knight"));
  EXPECT_TRUE(skins.AreAnyNewSkinsAvailableForHeroes());
  skins.OnSkinDiscovered("ranger_night");
  EXPECT_FALSE(skins.AreAnyNewSkinsAvailableForHeroes());
  EXPECT_EQ(Lines(), (Texts{"skin seen knight_gold", "skin seen knight_gold", "skin seen ranger_night"}));
  EXPECT_EQ(skins.GetHeroSkinsCount("knight"), 2);
  EXPECT_EQ(skins.GetHeroSkinsCount("rogue"), 0);
  EXPECT_EQ(skins.GetSkinsByHeroId("rogue"), nullptr);
  // Only the match of skin and hero is asked for here: knight_gold has not been bought.
  EXPECT_TRUE(skins.CanSkinBeApplied("knight_gold", "knight"));
  EXPECT_FALSE(skins.CanSkinBeApplied("knight_gold", "ranger"));
  EXPECT_TRUE(Restart().skins->IsDiscovered("knight_gold"));
}

// Ownership of the hero is checked before the store is asked. Repeated purchases are not merged,
// so two requests wait, and each answer is journaled, the failed one included.
TEST_F(HeroesTest, SkinsAreBoughtInTheStoreOnlyForOwnedHeroes) {
  auto& world = World();
  device.iap->SetOutcome(ScriptedStore::Outcome::Pending);
  world.skins->BuySkin("ranger_night");
  world.skins->BuySkin("nothing");
  EXPECT_EQ(device.iap->PendingCount(), 0u) << "the ranger is not owned";
  EXPECT_TRUE(Lines().empty());

  world.skins->BuySkin("knight_gold");
  world.skins->BuySkin("knight_gold");
  ASSERT_EQ(device.iap->PendingCount(), 2u);
  device.iap->CompletePending(false);
  EXPECT_FALSE(world.skins->IsBought("knight_gold"));
  device.iap->CompletePending(true);
  EXPECT_TRUE(world.skins->IsBought("knight_gold"));
  EXPECT_EQ(Lines(), (Texts{"skin bought knight knight_gold false", "skin bought knight knight_gold true"}));
  EXPECT_TRUE(Restart().skins->IsBought("knight_gold"));
}

// A skin can be granted before its hero is owned, as with the ranger here. Unlike a hero's
// postponed purchase, a skin's raises no bought line.
TEST_F(HeroesTest, ARewardedOrPostponedSkinIsOwnedAtOnceWithoutAnnouncement) {
  auto& skins = *World().skins;
  skins.ApplyReward({"ranger_night", "nothing"});
  EXPECT_TRUE(skins.IsBought("ranger_night"));
  EXPECT_FALSE(skins.TryClaimSkin("nothing"));
  skins.ApplyPostponedPurchase(*skins.GetSkinData("knight_gold"));
  EXPECT_TRUE(skins.IsBought("knight_gold"));
  EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace TW::RH::Tests::HeroesTests
