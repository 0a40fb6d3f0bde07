/*
 * Tests the prize wheel of a battle session: which prizes it holds, how the winner is drawn, how a
 * pending wheel is kept, and how its prize is applied once. Wheels are turned into lists of text,
 * so that whole wheels can be compared. Some tests go through the session, which keeps the pending
 * wheel in its saved state until it is finished or closed; others call the wheel system directly
 * with a seeded generator and clear it between spins. The last test reads prize parameters without
 * any session.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/BattleLogic/LuckyWheel/LuckyWheelSystem.h"
#include "CoreLogic/BattleLogic/NpcManagement/NpcControlSystem.h"
#include "CoreLogic/SessionWorld.h"
#include "CoreLogic/WheelDefinitions.h"

namespace TW::RH::Tests::Session {
namespace {

using CL::BattleLogic::LuckyWheel::AbilityRewardItem;
using CL::BattleLogic::LuckyWheel::CurrencyRewardItem;
using CL::BattleLogic::LuckyWheel::LuckyWheelType;
using CL::BattleLogic::LuckyWheel::LuckyWheelWorkResult;
using CL::BattleLogic::LuckyWheel::RewardItemBase;
using CL::BattleLogic::NpcManagement::FortuneTellerAppearData;

// A prize as text: "ability strength", "SoftCurrency 37", "HardCurrency 15".
std::string Describe(const RewardItemBase& item) {
  if (const auto* ability = dynamic_cast<const AbilityRewardItem*>(&item))
    return "ability " + ability->GetAbilityId();
  // An item that is not an ability has to be a currency prize. The reference cast throws
  // std::bad_cast for anything else, so an unknown kind fails the test instead of getting a wrong
  // name.
  const auto& currency = dynamic_cast<const CurrencyRewardItem&>(item);
  return std::string(TW::RH::Common::EnumToString(currency.RewardType())) + " " +
         std::to_string(currency.GetAmount());
}

// Keeps the order of the wheel, so a position in the list is the index of the segment.
std::vector<std::string> Describe(const LuckyWheelWorkResult& result) {
  std::vector<std::string> names;
  for (const auto& item : result.Items) names.push_back(Describe(*item));
  return names;
}

class WheelTest : public ::testing::Test {
 protected:
  // Only the device is prepared here; a test may still change it before it calls Start. The 1.5 is
  // the factor behind the expected currency amounts.
  WheelTest() : definitions_(WheelDefinitions()) {
    device.equipment->stats[CL::Stats::Stat::CrystalsBattle] = 1.5f;
    CL::Chapters::StageData stage;
    stage.ID = 1;
    stage.StageType = CL::Chapters::StageType::Start;
    device.chapters->stages = {{stage, nullptr}};
  }
  SessionWorld& Start() {
    // The running world must be gone before another is built on the same device.
    world_.reset();
    world_ = std::make_unique<SessionWorld>(device, definitions_);
    EXPECT_EQ(world_->StartSession(), nullptr);
    return *world_;
  }
  // Start alone continues from whatever the store already holds. This saves the running session
  // first, so that the next world finds its latest state.
  SessionWorld& Restart() {
    device.store->Save(false, {});
    device.store->registered.clear();
    return Start();
  }
  [[nodiscard]] BattleManager& Session() const { return *world_->battle; }

  Device device;

 private:
  std::string definitions_;
  std::unique_ptr<SessionWorld> world_;
};

TEST_F(WheelTest, AStartingWheelHasOneAbilityPerListThenTheCurrenciesOfTheStageWorthCrystalsTimesCount) {
  Start();
  const auto result = Session().GenerateLuckyWheelWorkResult(LuckyWheelType::Starting);
  ASSERT_NE(result, nullptr);
  const auto names = Describe(*result);
  ASSERT_EQ(names.size(), 5u) << "the stage-3 prize is left out";
  // The first list has two candidates, so either may appear here; the second list always gives
  // "iron_skin".
  EXPECT_TRUE(names[0] == "ability strength" || names[0] == "ability keen_edge") << names[0];
  EXPECT_EQ(names[1], "ability iron_skin");
  // trunc(1.5 x 25) = 37, trunc(1.5 x 40) = 60, trunc(1.5 x 10) = 15.
  EXPECT_EQ((std::vector<std::string>(names.begin() + 2, names.end())),
            (std::vector<std::string>{"SoftCurrency 37", "SoftCurrency 60", "HardCurrency 15"}));

  // Segment 0 is left out because its ability depends on the draw. The two soft prizes share an
  // icon and differ only in color, written as bytes over 255.
  const struct {
    size_t index;
    const char* icon;
    TW::RH::Common::Color color;
  } looks[] = {{1, "iron_skin", {0, 0, 0, 0}},
               {2, "icon_soft_small", {1, 1, 1, 1}},
               {3, "icon_soft_small", {74 / 255.0f, 148 / 255.0f, 254 / 255.0f, 1}},
               {4, "icon_hard", {165 / 255.0f, 82 / 255.0f, 253 / 255.0f, 1}}};
  for (const auto& look : looks) {
    SCOPED_TRACE(look.index);
    EXPECT_EQ(result->Items[look.index]->IconName(), look.icon);
    EXPECT_EQ(result->Items[look.index]->Color(), look.color);
  }
  // The second soft prize carries experience besides its amount. The cast throws if segment 3 is
  // not a currency prize.
  EXPECT_EQ(dynamic_cast<const CurrencyRewardItem&>(*result->Items[3]).GetExperience(), 10);
  EXPECT_GE(result->WinItemIndex(), 0);
}

TEST_F(WheelTest, TheChapterWithAStartingWheelAsksForTheFortuneTellerAtTheStart) {
  Start();
  // The argument is the ID of the only stage, set in the fixture. With a chapter that has no
  // starting wheel the same stage type asks for nobody, as the tests of the offering characters
  // show.
  const auto tellers = Session().NpcControl()->TakeFortuneTellers(1);
  ASSERT_EQ(tellers.size(), 1u);
  EXPECT_EQ(tellers[0]->WheelType, LuckyWheelType::Starting);
}

TEST_F(WheelTest, TheWinnerIsUniformWhileTheAbilityIsDrawnByWeight) {
  Start();
  auto* wheel = Session().LuckyWheelSystem();
  // The fixed seed makes the counts the same on each run, so the tolerances below cannot fail by
  // chance.
  TW::RH::Common::SystemRandom random(11);
  std::map<int32_t, int> wins;
  int strength = 0;
  constexpr int kSpins = 1000;
  for (int i = 0; i < kSpins; ++i) {
    const auto result = wheel->GenerateWorkResult(LuckyWheelType::Starting, random);
    ++wins[result->WinItemIndex()];
    if (Describe(*result->Items[0]) == "ability strength") ++strength;
    // Drops the pending wheel so that the next pass draws afresh. A wheel still pending is given
    // again unchanged, and each spin would then count the same result.
    wheel->Clear();
  }
  // Only indices that won have an entry, so five entries mean that each segment came up. Each
  // should win about 1000 / 5 = 200 times, within 50.
  ASSERT_EQ(wins.size(), 5u);
  for (const auto& [index, count] : wins) EXPECT_NEAR(count, kSpins / 5, 50) << "segment " << index;
  // With weights 2 and 1 the expected share is two thirds: 1000 * 2 / 3 = 666, within 60.
  EXPECT_NEAR(strength, kSpins * 2 / 3, 60) << "strength weighs 2, keen_edge 1";
}

TEST_F(WheelTest, OnlyTheSpecialWheelIsShuffled) {
  Start();
  auto* wheel = Session().LuckyWheelSystem();
  TW::RH::Common::SystemRandom random(5);
  // Each distinct order adds one entry, so after 30 spins the size of a set tells whether that
  // wheel is shuffled.
  std::set<std::vector<std::string>> specialOrders;
  std::set<std::vector<std::string>> bossOrders;
  for (int i = 0; i < 30; ++i) {
    auto special = Describe(*wheel->GenerateWorkResult(LuckyWheelType::Special, random));
    wheel->Clear();
    bossOrders.insert(Describe(*wheel->GenerateWorkResult(LuckyWheelType::Boss, random)));
    wheel->Clear();
    // Sorting a copy separates content from order: each special wheel must hold the same five
    // prizes, wherever they stand. Capital letters sort before small ones, which puts the ability
    // last.
    std::vector<std::string> sorted = special;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"HardCurrency 6", "SoftCurrency 1", "SoftCurrency 3",
                                                "SoftCurrency 4", "ability iron_skin"}));
    specialOrders.insert(std::move(special));
  }
  EXPECT_GT(specialOrders.size(), 5u);
  EXPECT_EQ(bossOrders, (std::set<std::vector<std::string>>{{"SoftCurrency 45", "HardCurrency 6"}}));
}

TEST_F(WheelTest, APendingWheelIsTheSameWheelAgainAndAfterARestartWithoutDrawing) {
  Start();
  const auto first = Session().GenerateLuckyWheelWorkResult(LuckyWheelType::Starting);
  const auto saved = Session().State()->LuckyWheelState;
  // Copied after the first wheel was drawn. Its next number equals the session's only if the
  // second request drew nothing.
  TW::RH::Common::SystemRandom before = *Session().Random();
  const auto again = Session().GenerateLuckyWheelWorkResult(LuckyWheelType::Starting);
  EXPECT_EQ(Describe(*again), Describe(*first));
  EXPECT_EQ(again->WinItemIndex(), first->WinItemIndex());
  EXPECT_EQ(before.Next(), Session().Random()->Next()) << "nothing drawn the second time";

  Restart();
  // Read before the restarted session is asked for a wheel, so the value comes from the store and
  // not from a new draw.
  EXPECT_EQ(Session().State()->LuckyWheelState.LastGeneratedAbilities, saved.LastGeneratedAbilities);
  const auto restored = Session().GenerateLuckyWheelWorkResult(LuckyWheelType::Starting);
  EXPECT_EQ(Describe(*restored), Describe(*first));
  EXPECT_EQ(restored->WinItemIndex(), first->WinItemIndex());
  EXPECT_EQ(Session().State()->LuckyWheelState.WinIndex, saved.WinIndex);

  // Once the visit is over the next opening draws a new wheel.
  Session().OnLuckyWheelClosed();
  // An empty LastGeneratedAbilities is the mark that no wheel is pending.
  EXPECT_FALSE(Session().State()->LuckyWheelState.LastGeneratedAbilities);
}

// Five segments make 0 to 4 the valid winners. Index 4 is the hard prize, 2 a soft one and 1 the
// ability, while -1 and 9 lie off the wheel.
TEST_F(WheelTest, TheLastWheelsPrizeIsAppliedOnceAndAnyOtherResultIsIgnored) {
  // Each saved winner index in turn: the prize it gives.
  const struct {
    int32_t win;
    int64_t hard;
    // The abilities the prize adds, not counting those already applied before it.
    std::vector<std::string> taken;
  } cases[] = {{4, 15, {}}, {2, 0, {}}, {1, 0, {"iron_skin"}}, {-1, 0, {}}, {9, 0, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.win);
    // A new device drops the store of the former case, so no wheel or currency carries over. The
    // settings made by the fixture go with it and have to be made again.
    device = Device();
    device.equipment->stats[CL::Stats::Stat::CrystalsBattle] = 1.5f;
    CL::Chapters::StageData stage;
    stage.ID = 1;
    device.chapters->stages = {{stage, nullptr}};
    Start();
    (void)Session().GenerateLuckyWheelWorkResult(LuckyWheelType::Starting);
    // The first request left a wheel pending. With the index rewritten, the second request
    // rebuilds that wheel around the chosen winner, whatever the draw had been.
    Session().State()->LuckyWheelState.WinIndex = c.win;
    const auto taken = Session().State()->AbilityState.AppliedAbilities;
    const auto result = Session().GenerateLuckyWheelWorkResult(LuckyWheelType::Starting);
    EXPECT_EQ(result->WinItem == nullptr, c.win < 0 || c.win > 4) << "a winner off the wheel is no prize";
    // A copy is not the wheel produced: nothing happens.
    const LuckyWheelWorkResult copy = *result;
    Session().OnLuckyWheelFinished(copy);
    EXPECT_TRUE(Session().State()->LuckyWheelState.LastGeneratedAbilities);
    Session().OnLuckyWheelFinished(*result);
    // The repeated call must change nothing: for winner 4 the hard currency stays at 15 and does
    // not become 30.
    Session().OnLuckyWheelFinished(*result);
    EXPECT_EQ(Session().State()->CurrencyState.HardCurrency, c.hard);
    EXPECT_EQ(Session().State()->CurrencyState.SoftCurrency, 0) << "the soft prize is the window's to credit";
    // Skips as many entries as there were before the prize, which leaves only what the prize
    // appended.
    std::vector<std::string> added(
        Session().State()->AbilityState.AppliedAbilities.begin() + static_cast<std::ptrdiff_t>(taken.size()),
        Session().State()->AbilityState.AppliedAbilities.end());
    EXPECT_EQ(added, c.taken);
    // Expected for winners off the wheel as well: a wheel without a prize is still settled and no
    // longer pending.
    EXPECT_TRUE(Session().State()->LuckyWheelState.IsAplied);
    EXPECT_FALSE(Session().State()->LuckyWheelState.LastGeneratedAbilities);
  }
}

TEST_F(WheelTest, AnAbilityAtItsStackLimitLeavesEveryWheel) {
  Start();
  Session().SelectAbility("strength", AbilityHolder::Cheat);
  Session().SelectAbility("strength", AbilityHolder::Cheat);
  auto* wheel = Session().LuckyWheelSystem();
  TW::RH::Common::SystemRandom random(3);
  // With "strength" used up its list has only "keen_edge" left. Were it still in the draw with two
  // thirds of the weight, twenty spins without it would be next to impossible.
  for (int i = 0; i < 20; ++i) {
    const auto names = Describe(*wheel->GenerateWorkResult(LuckyWheelType::Starting, random));
    wheel->Clear();
    EXPECT_EQ(names[0], "ability keen_edge");
  }
}

// Both readers get each text. A leading sign and outer blanks are accepted, "+2.5" is a number but
// not a whole one, and a blank between digits is refused by both.
TEST(WheelPrizeParameters, NumbersReadWithASignAndWhiteSpaceAndAnythingElseIsRefusedByName) {
  const struct {
    const char* text;
    std::optional<int32_t> whole;  // none: refused
    std::optional<float> number;
  } cases[] = {{"25", 25, 25.0f},
               {"+25", 25, 25.0f},
               {" 25", 25, 25.0f},
               {"25 ", 25, 25.0f},
               {"-3", -3, -3.0f},
               {"+2.5", std::nullopt, 2.5f},
               {"abc", std::nullopt, std::nullopt},
               {"", std::nullopt, std::nullopt},
               {"2 5", std::nullopt, std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    RewardItemBase::Parameters parameters;
    parameters["count"] = c.text;
    const RewardItemBase item(CL::BattleLogic::LuckyWheel::RewardType::SoftCurrency, parameters, 0);
    if (c.whole) {
      EXPECT_EQ(item.GetIntParam("count"), *c.whole);
    } else {
      // Caught by hand because the message has to name the parameter; for the float reader only
      // the type of the exception is checked.
      try {
        (void)item.GetIntParam("count");
        ADD_FAILURE() << "read as a number";
      } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("count"), std::string::npos) << error.what();
      }
    }
    if (c.number) {
      EXPECT_FLOAT_EQ(item.GetFloatParam("count"), *c.number);
    } else {
      EXPECT_THROW((void)item.GetFloatParam("count"), std::invalid_argument);
    }
  }
  // An absent parameter reads as 0, whereas one that is present with an empty text is refused
  // above.
  EXPECT_EQ(RewardItemBase().GetIntParam("count"), 0) << "a missing count is none";
}

}  // namespace
}  // namespace TW::RH::Tests::Session
