/*
 * Checks how loot cells such as "0.25|2" are parsed and how a monster's drops are rolled from
 * them. A fixture joins a loot system to an in-memory text store, a locked clock and a scripted
 * random source, so each roll has a known outcome. Rolled entries are kept by comparing a draw
 * with the chance, which shrinks as a saved daily counter grows. Tests must script their draws
 * before rolling, because that step also initialises the loot system.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "Common/Json/JsonIo.h"
#include "CoreLogic/Chapters/MonsterStageData.h"
#include "CoreLogic/Characters/Enemy.h"
#include "CoreLogic/Loot/LootSystem.h"
#include "CoreLogic/Loot/LootSystemState.h"
#include "CoreLogic/ScriptedRandom.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "TextStateProvider.h"

namespace TW::RH::Tests {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace Json = TW::RH::Common::Json;
using CL::Loot::LootInfo;
using CL::Loot::LootSystem;

// Times are in milliseconds: an hour is 60 * 60 * 1000 = 3600000.
constexpr int64_t kNow = 1798372800000;
constexpr int64_t kHour = 3600000;

struct ParseCase {
  const char* cell;
  float chance;
  int32_t count;
};

class LootCellTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(LootCellTest, ReadsTheChanceAndTheCountAroundTheBar) {
  const auto info = LootInfo::Parse(GetParam().cell);
  EXPECT_FLOAT_EQ(info.Chance, GetParam().chance);
  EXPECT_EQ(info.Count, GetParam().count);
}

// Spaces around either part are dropped, and a sign or an exponent is accepted. A chance above 1
// is kept as written and not cut to 1. Anything after a second bar is ignored, so "0.5|2|9" gives
// a count of 2.
INSTANTIATE_TEST_SUITE_P(Loot, LootCellTest,
                         ::testing::Values(ParseCase{"0.25|2", 0.25f, 2}, ParseCase{"0.5 | 1", 0.5f, 1},
                                           ParseCase{" 1|0 ", 1.0f, 0}, ParseCase{"1.5|3", 1.5f, 3},
                                           ParseCase{"0|1", 0.0f, 1}, ParseCase{"1e-2|+4", 0.01f, 4},
                                           ParseCase{"0.5|2|9", 0.5f, 2}));

// Both parts must be present and be numbers in full. A decimal comma, a fractional count and a
// count too large for 32 bits are refused, not rounded or cut.
TEST(LootCell, ACellThatIsNotChanceAndCountIsRefusedWithTheCellInTheMessage) {
  for (const char* cell :
       {"0.5", "", "|1", "0.5|", "abc|1", "0,5|1", "0.5|x", "0.5|1.5", "0.5|99999999999"}) {
    try {
      (void)LootInfo::Parse(cell);
      ADD_FAILURE() << "accepted: " << cell;
    } catch (const CL::Loot::LootFormatError& error) {
      // Searching backwards from position 0 can match only at the start, so this tests for a
      // prefix: for "abc|1" the message must begin "In abc|1 error ".
      EXPECT_EQ(std::string(error.what()).rfind(std::string("In ") + cell + " error ", 0), 0u)
          << error.what();
    }
  }
}

TEST(LootCell, TheMonsterRowKeepsItsDropsInTheOrderWrittenAndRefusesABadCellWhenRead) {
  const auto row = Json::ReadText<CL::Chapters::MonsterStageData>(
      R"({"id":"mob_a","healChance":{"2":0.5,"0":0.5},"dropLoot":{"scroll":"0.5|1","heart":"0.2|2",)"
      R"("iron":"1|3"}})");
  // The order matters because draws are taken entry by entry: sorting the keys would hand each
  // draw to a different item. Sorted, this list would begin with heart.
  std::vector<std::string> ids;
  for (const auto& [id, info] : row.DropLoot()) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<std::string>{"scroll", "heart", "iron"}));
  EXPECT_EQ(row.DropLoot().find("heart")->second, (LootInfo{0.2f, 2}));
  EXPECT_EQ(row.HealChance.begin()->first, 2) << "heart weights keep their order too";

  // The bad cell surfaces while the row is being read, as a JSON read error and not as the
  // LootFormatError that a direct parse throws.
  EXPECT_THROW(
      (void)Json::ReadText<CL::Chapters::MonsterStageData>(R"({"id":"mob_a","dropLoot":{"scroll":"0.5"}})"),
      Json::JsonReadError);
}

// A loot system over a text save store, a locked clock and scripted draws, with one monster row.
class LootRolls : public ::testing::Test {
 protected:
  // The member initialisers below have already run at this point, so the clock and the loot system
  // exist. Setup creates the saved record; the random source is still missing until Script is
  // called.
  LootRolls() {
    time->LockTime(kNow);
    loot->Setup();
  }

  // The monster row given as JSON, as an enemy of strength 1.
  CL::Characters::EnemyData Enemy(std::string_view monsterJson) {
    auto row = std::make_shared<CL::Chapters::MonsterStageData>(
        Json::ReadText<CL::Chapters::MonsterStageData>(monsterJson, {.caseInsensitiveKeys = true}));
    return CL::Characters::EnemyData(std::make_shared<CL::BattleLogic::Enemies::EnemyCommonData>(), row,
                                     1.0f);
  }
  // Hands the draws to the loot system and keeps a pointer to the same source, so a test can count
  // afterwards how many were used. A roll before this call throws.
  void Script(std::deque<double> draws) {
    random = std::make_shared<ScriptedRandom>(std::move(draws));
    loot->Init({.ItemsManager = nullptr, .Random = random, .TimeTool = clock});
  }
  // State is exposed as const; the cast lets a test preset the counter and the reset time as
  // though part of the day had passed.
  CL::Loot::LootSystemState& Counter() { return const_cast<CL::Loot::LootSystemState&>(loot->State()); }

  // Members are initialised in the order declared, so the store must stay above the loot system
  // and the time above the clock built from it.
  std::shared_ptr<TextStateProvider> store = std::make_shared<TextStateProvider>();
  std::shared_ptr<CL::TimeManagement::SharedLogicTime> time =
      std::make_shared<CL::TimeManagement::SharedLogicTime>();
  std::shared_ptr<const CL::TimeManagement::TimeTool> clock = std::make_shared<CL::TimeManagement::TimeTool>(
      time, std::make_shared<CL::Configurations::MainConfig>(), nullptr);
  std::shared_ptr<LootSystem> loot = std::make_shared<LootSystem>(store, nullptr, nullptr);
  std::shared_ptr<ScriptedRandom> random;
};

struct HalvingCase {
  int32_t keptToday;
  double draw;
  bool kept;
};

// LootRolls is already a gtest Test, so only the parameter interface is added. Deriving from
// TestWithParam as well would bring in a second Test base.
class DailyHalving : public LootRolls, public ::testing::WithParamInterface<HalvingCase> {};

// The chance is multiplied by one half for each full twenty entries kept: 19 kept leaves 1, 20 and
// 39 give 0.5, 40 gives 0.25 and 60 gives 0.125. A draw equal to the chance still keeps the entry,
// so at 20 a draw of 0.5 passes and 0.5001 fails.
TEST_P(DailyHalving, EveryTwentyEntriesKeptInADayHalveTheChances) {
  const auto enemy = Enemy(R"({"id":"mob","dropLoot":{"scroll":"1|1"}})");
  Counter().AddedItemsCounter = GetParam().keptToday;
  // An hour ago is well inside the day, so the roll does not clear the counter set above.
  Counter().LastTimeOfResetCounter = kNow - kHour;
  Script({GetParam().draw});
  const auto drop = loot->GetRandomizedLoot(enemy);
  EXPECT_EQ(drop.LootObjects.contains("scroll"), GetParam().kept);
  EXPECT_EQ(loot->State().AddedItemsCounter, GetParam().keptToday + (GetParam().kept ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Loot, DailyHalving,
                         ::testing::Values(HalvingCase{0, 0.999, true}, HalvingCase{19, 0.999, true},
                                           HalvingCase{20, 0.5, true}, HalvingCase{20, 0.5001, false},
                                           HalvingCase{39, 0.5, true}, HalvingCase{40, 0.25, true},
                                           HalvingCase{40, 0.2501, false}, HalvingCase{60, 0.125, true},
                                           HalvingCase{60, 0.126, false}));

TEST_F(LootRolls, AnEntryAlwaysDroppedStopsDroppingOnceTwentyAreKeptToday) {
  const auto enemy = Enemy(R"({"id":"mob","dropLoot":{"scroll":"1|2"}})");
  // While the chance is 1, a draw of 0.9 keeps the entry. After twenty kept entries the chance is
  // 0.5 and the same draw fails, so the counter stops at 20. Each drop holds two scrolls, which
  // shows that entries are counted and not items.
  Script(std::deque<double>(30, 0.9));
  int dropped = 0;
  for (int kill = 0; kill < 30; ++kill)
    dropped += loot->GetRandomizedLoot(enemy).LootObjects.contains("scroll");
  EXPECT_EQ(dropped, 20);
  EXPECT_EQ(random->draws, 30) << "one draw per entry and kill";
  EXPECT_FLOAT_EQ(loot->GetAdditionalLootChanceMultiplier(), 0.5f);
}

TEST_F(LootRolls, TheDayStartsAgainAtTheFirstRollAfterItEnds) {
  const auto enemy = Enemy(R"({"id":"mob","dropLoot":{"scroll":"1|1"}})");
  Counter().AddedItemsCounter = 40;
  Counter().LastTimeOfResetCounter = kNow - 23 * kHour;
  // With 40 kept the chance is 0.25, so 0.9 drops nothing on the first roll. The second, equal
  // draw can succeed only if the counter is cleared before the chance is worked out.
  Script({0.9, 0.9});
  EXPECT_TRUE(loot->GetRandomizedLoot(enemy).LootObjects.empty()) << "23 hours on, the day goes on";
  EXPECT_EQ(loot->State().LastTimeOfResetCounter, kNow - 23 * kHour);

  time->LockTime(kNow + 2 * kHour);
  EXPECT_TRUE(loot->GetRandomizedLoot(enemy).LootObjects.contains("scroll")) << "25 hours on, a new day";
  EXPECT_EQ(loot->State().AddedItemsCounter, 1);
  // The new day is counted from the moment of the roll, not from the time the old one ran out.
  EXPECT_EQ(loot->State().LastTimeOfResetCounter, kNow + 2 * kHour);
}

TEST_F(LootRolls, AnEntryOfChanceZeroDropsOnlyOnADrawOfZero) {
  const auto enemy = Enemy(R"({"id":"mob","dropLoot":{"scroll":"0|1"}})");
  // The comparison is "at most", so a draw of exactly 0 passes a chance of 0, while the smallest
  // step above it does not.
  Script({0.0, 1e-9});
  EXPECT_TRUE(loot->GetRandomizedLoot(enemy).LootObjects.contains("scroll"));
  EXPECT_TRUE(loot->GetRandomizedLoot(enemy).LootObjects.empty());
}

TEST_F(LootRolls, HeartEntriesBecomeHeartsAndTheHeartWeightsAddMore) {
  // Drops: heart kept (count 2), scroll kept; then the heart weights: "0" is first (no draw), "1" replaces
  // it on a draw of at most 0.2 / 1.
  const auto enemy =
      Enemy(R"({"id":"mob","expierence":10,"gold":2,"crystals":3,"souls":1,"amethysts":4,"festival":5,)"
            R"("bloodEssence":6,
          "recurringEvent":7,"homewardBone":8,"healChance":{"0":0.8,"1":0.2},
          "dropLoot":{"heart":"1|2","scroll":"1|1"}})");
  // One draw each for the heart entry, the scroll entry and the weight "1". The last is 0.2
  // against 0.2 / (0.8 + 0.2), which just passes.
  Script({0.1, 0.1, 0.2});
  const auto drop = loot->GetRandomizedLoot(enemy);
  // Two hearts from the dropped entry plus one from the weights.
  EXPECT_EQ(drop.HeartCount, 3);
  EXPECT_FALSE(drop.LootObjects.contains("heart"));
  EXPECT_EQ(drop.LootObjects.find("scroll")->second, 1);
  // The row reads this value from the key "expierence"; spelling it otherwise in the JSON would
  // leave the field unset.
  EXPECT_FLOAT_EQ(drop.Experience, 10.0f);
  EXPECT_EQ(drop.Gold, 2);
  EXPECT_FLOAT_EQ(drop.Crystals, 3.0f);
  EXPECT_EQ(drop.Souls, 1);
  EXPECT_EQ(drop.Amethysts, 4);
  EXPECT_EQ(drop.Festival, 5);
  EXPECT_EQ(drop.BloodEssence, 6);
  EXPECT_EQ(drop.RecurringEvent, 7);
  EXPECT_EQ(drop.HomewardBone, 8);
  // Heart and scroll make two. The heart added by the weights does not raise the counter.
  EXPECT_EQ(loot->State().AddedItemsCounter, 2) << "hearts count among the kept entries";
}

TEST_F(LootRolls, AHeartEntryOfCountZeroStaysAnItemAndNoPositiveWeightAddsNoHeart) {
  const auto enemy = Enemy(R"({"id":"mob","healChance":{"1":0,"2":-1},"dropLoot":{"heart":"1|0"}})");
  // The single draw goes to the heart entry. Weights of 0 and -1 take no part, so the weight step
  // ends without drawing.
  Script({0.5});
  const auto drop = loot->GetRandomizedLoot(enemy);
  EXPECT_EQ(drop.HeartCount, 0);
  EXPECT_EQ(drop.LootObjects.find("heart")->second, 0);
  EXPECT_EQ(random->draws, 1) << "no weight to draw from";
}

TEST_F(LootRolls, TheUnrolledDropListsEveryEntryLeavesTheCounterAndStillDrawsTheHearts) {
  const auto enemy =
      Enemy(R"({"id":"mob","healChance":{"0":0.5,"1":0.5},"dropLoot":{"scroll":"0.01|2","heart":"0.5|1"}})");
  // No draw is spent on the entries, so scroll is listed in spite of its 0.01 chance. The one draw
  // picks the weight "1", as 0.4 is at most 0.5 / 1, and its heart joins the one from the entry.
  Script({0.4});
  const auto drop = loot->GetLootInfo(enemy);
  EXPECT_EQ(drop.LootObjects.find("scroll")->second, 2);
  EXPECT_EQ(drop.HeartCount, 2);
  EXPECT_EQ(loot->State().AddedItemsCounter, 0);
  EXPECT_EQ(random->draws, 1) << "showing a drop shifts the session's generator";
}

TEST_F(LootRolls, TheCounterIsSavedUnderItsKeysAndComesBackAtTheNextStart) {
  const auto enemy = Enemy(R"({"id":"mob","dropLoot":{"scroll":"1|1"}})");
  Script({0.3});
  (void)loot->GetRandomizedLoot(enemy);
  store->Save(false, {});
  // The record is stored under the loot system's type name, so renaming that constant would cut
  // off existing saves. The comparison below also fails if the record gains a further key.
  const auto saved = nlohmann::json::parse(store->texts.at(std::string(LootSystem::kFullTypeName)));
  EXPECT_EQ(saved, (nlohmann::json{{"AddedItemsCounter", 1}, {"LastTimeOfResetCounter", kNow}}));

  auto next = std::make_shared<LootSystem>(store, nullptr, nullptr);
  // Setup alone brings the saved counter back; Init is needed for rolling, not for loading.
  next->Setup();
  EXPECT_EQ(next->State().AddedItemsCounter, 1);
  EXPECT_EQ(next->State().LastTimeOfResetCounter, kNow);
}

TEST_F(LootRolls, ARollBeforeInitIsRefused) {
  // The fixture has run Setup but nothing has called Script, so there is no random source to draw
  // from.
  const auto enemy = Enemy(R"({"id":"mob","dropLoot":{"scroll":"1|1"}})");
  EXPECT_THROW((void)loot->GetRandomizedLoot(enemy), std::logic_error);
}

}  // namespace
}  // namespace TW::RH::Tests
