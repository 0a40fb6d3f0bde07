/*
 * Checks the camp's visitors and its roulette: when the engineer may come, how the fortune
 * teller's special wheels are used up, and how paid spins get dearer. Each test starts the rules,
 * fetches a manager and drives it through battle events, the restored day or the device clock.
 * Some restart the rules to see that the counts come back from the save.
 */
#include <gtest/gtest.h>

#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "ProgressionRules.h"

namespace {

using namespace TW::RH::Tests;
using TW::RH::CoreLogic::BattleLogic::EngineerManager;
using TW::RH::CoreLogic::Currency::CurrencyType;
using TW::RH::CoreLogic::Equipment::EquipmentType;
using TW::RH::CoreLogic::Equipment::Rarity;
using TW::RH::CoreLogic::FortuneTeller::FortuneTellerManager;
using TW::RH::CoreLogic::Roulette::RouletteManager;

class CampTest : public ProgressionRulesTest {
 protected:
  // The event on the bus is the way a test counts a session for a chapter; no battle is run.
  void StartSession(ProgressionRules& rules, const std::string& chapter) {
    rules.bus->PushEvent(TW::RH::CoreLogic::BattleLogic::Events::BattleStartedEvent{chapter, {}});
  }
};

TEST_F(CampTest, TheEngineerComesOnlyWhenEveryConditionHolds) {
  auto& rules = Start();
  const auto engineer = rules.Get<EngineerManager>();
  struct Case {
    const char* name;
    int32_t stage;
    const char* level;
    const char* chapter;
    double draw;
    bool expected;
  };
  // The later rows each break one condition of the first. The chance is 0.5 and the comparison
  // includes it, so a draw of 0.5 passes and 0.51 fails.
  const Case cases[] = {
      {"all hold", 3, "level_1", "chapter_1", 0.2, true},
      {"a draw equal to the chance", 3, "level_1", "chapter_1", 0.5, true},
      {"a draw above the chance", 3, "level_1", "chapter_1", 0.51, false},
      {"another stage", 2, "level_1", "chapter_1", 0.2, false},
      {"an excluded level", 3, "boss_1", "chapter_1", 0.2, false},
      {"a chapter never started", 3, "level_1", "chapter_2", 0.2, false},
      {"a chapter closed to him", 3, "level_1", "chapter_3", 0.2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engineer->IsOfferAvailable(c.stage, c.level, c.chapter, c.draw), c.expected);
  }
}

TEST_F(CampTest, AnExcludedChapterOpensFromItsThresholdOfSessionsCountedBeforeHeIsConsidered) {
  auto& rules = Start();
  const auto engineer = rules.Get<EngineerManager>();
  // Indexed by session - 1: chapter_2 is closed after its first and second start and open from the
  // third on.
  const bool expected[] = {false, false, true, true};
  for (int session = 1; session <= 4; ++session) {
    SCOPED_TRACE(session);
    StartSession(rules, "chapter_2");
    // Gets as many starts as chapter_2, which shows that a chapter without a threshold is not
    // opened by counting.
    StartSession(rules, "chapter_3");
    EXPECT_EQ(engineer->IsChapterAvailable("chapter_2"), expected[session - 1]);
    EXPECT_FALSE(engineer->IsChapterAvailable("chapter_3"));
  }
  auto& again = Restart();
  EXPECT_TRUE(again.Get<EngineerManager>()->IsChapterAvailable("chapter_2")) << "the counts are saved";
  // Chapter_2 was started four times but is saved as 3, so counting ends at the threshold.
  // Chapter_3 has no entry at all.
  EXPECT_EQ(store->CurrentText(TW::RH::CoreLogic::TypeNames::EngineerManager),
            R"({"OfferAmoutLeft":2,"AttemptsByChapter":{"chapter_2":3}})");
}

TEST_F(CampTest, TwoVisitsADayThenNoneUntilTheDayIsRestored) {
  auto& rules = Start();
  const auto engineer = rules.Get<EngineerManager>();
  engineer->OnOffered();
  // Asking does not use up a visit, only OnOffered does. A draw of 0.0 keeps the chance out of
  // play, so the refusal after the second visit comes from the allowance.
  EXPECT_TRUE(engineer->IsOfferAvailable(3, "level_1", "chapter_1", 0.0));
  engineer->OnOffered();
  EXPECT_FALSE(engineer->IsOfferAvailable(3, "level_1", "chapter_1", 0.0));
  device.day->Restore();
  EXPECT_TRUE(engineer->IsOfferAvailable(3, "level_1", "chapter_1", 0.0));
  EXPECT_EQ(engineer->OfferAmoutLeft(), 2);
}

TEST_F(CampTest, TheEngineerAsksForAVideoUnlessTheBattlePassRemovesItAndValuesOnlyHisAbilities) {
  auto& rules = Start();
  const auto engineer = rules.Get<EngineerManager>();
  EXPECT_TRUE(engineer->IsForAds());
  // Changed after the manager was built, so IsForAds has to read the battle pass on each call.
  device.battlePass->battleMasterNoAds = true;
  EXPECT_FALSE(engineer->IsForAds());
  EXPECT_EQ(engineer->Data().Abilities(), (std::vector<std::string>{"strength", "toughness", "unknown"}));
  EXPECT_EQ(engineer->GetAbilityValue("unknown"), 0.0f) << "an ability without effect rows";
  EXPECT_EQ(engineer->GetAbilityValue("fireball"), 0.0f) << "an ability he does not offer";
  EXPECT_EQ(engineer->GetAbilityValue("strength"), 0.0f) << "no hero in this session";
}

TEST_F(CampTest, TheFortuneTellersSpecialWheelsAreCountedWithinTheDaysAllowance) {
  auto& rules = Start();
  const auto teller = rules.Get<FortuneTellerManager>();
  EXPECT_EQ(teller->ADSpecialRewards(), 2) << "a new save starts with the day's allowance";
  teller->ADSpecialRewardUse();
  teller->ADSpecialRewardUse();
  EXPECT_FALSE(teller->CanShowSpecialWheel());
  // The count is already 0 here; a further use must not take it below that.
  teller->ADSpecialRewardUse();
  EXPECT_EQ(teller->ADSpecialRewards(), 0) << "a use at 0 changes nothing";
  // The setter limits its value to 0 up to the day's allowance: 9 becomes 2 and -1 becomes 0.
  teller->SetADSpecialRewards(9);
  EXPECT_EQ(teller->ADSpecialRewards(), 2);
  teller->SetADSpecialRewards(-1);
  EXPECT_EQ(teller->ADSpecialRewards(), 0);
  device.day->Restore();
  EXPECT_TRUE(teller->CanShowSpecialWheel());
  EXPECT_EQ(Restart().Get<FortuneTellerManager>()->ADSpecialRewards(), 2);
}

TEST_F(CampTest, PaidSpinsCostMoreEachTimeUntilTheTimerResetsThePrice) {
  auto& rules = Start();
  const auto roulette = rules.Get<RouletteManager>();
  // Exactly four spins fit: 100 + 150 + 225 + 337 = 812, which leaves 88, too little for the fifth
  // at 505.
  rules.Wallet().AddCurrencyAmount(CurrencyType::Soft, 900);
  std::vector<int64_t> prices;
  for (int spin = 0; spin < 4; ++spin) {
    prices.push_back(roulette->GetSoftSpinPrice());
    ASSERT_TRUE(roulette->TryToSoftSpin());
  }
  EXPECT_EQ(prices, (std::vector<int64_t>{100, 150, 225, 337})) << "337.5 truncated";
  EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Soft), 88);
  // Each price grows from the truncated one before it: 337 * 1.5 = 505.5, so 505. Growing from the
  // exact 337.5 would give 506.
  EXPECT_EQ(roulette->GetSoftSpinPrice(), 505);
  EXPECT_FALSE(roulette->HasSoftSpin());
  EXPECT_FALSE(roulette->TryToSoftSpin());
  EXPECT_EQ(roulette->GetSoftSpinPrice(), 505) << "a refused spin changes nothing";

  EXPECT_EQ(roulette->RemainingTime().value, 24 * 3600 * 1000) << "the paid spins do not move the reset";
  // One millisecond short of the day: the price must still stand here and fall back to 100 once
  // the last millisecond has passed.
  device.Advance(24 * 3600 * 1000 - 1);
  roulette->TryUpdateState();
  EXPECT_EQ(roulette->GetSoftSpinPrice(), 505);
  device.Advance(1);
  roulette->TryUpdateState();
  EXPECT_EQ(roulette->GetSoftSpinPrice(), 100);
  EXPECT_TRUE(roulette->HasAdSpin());
}

TEST_F(CampTest, TheRoulettePrizeIsCreditedAtOnceForTheSlotsTypeAndRarity) {
  auto& rules = Start();
  const auto roulette = rules.Get<RouletteManager>();
  // GetReward both pays the prize and returns it. The result is kept only to check the amount, and
  // the weapon prize below arrives although its result is dropped.
  const auto armor = roulette->GetReward(EquipmentType::Armor, Rarity::Common);
  EXPECT_EQ(armor->SoftCurrency, 10);
  EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Soft), 10);
  roulette->GetReward(EquipmentType::Weapon, Rarity::Common);
  EXPECT_EQ(rules.Get<TW::RH::CoreLogic::Inventory::InventoryManager>()->ItemCount("bow"), 1);
  // The message has to name the argument that found no prize: the rarity when the slot type has
  // prizes but none of that rarity, the slot type when it has none at all.
  try {
    (void)roulette->GetReward(EquipmentType::Weapon, Rarity::Epic);
    FAIL() << "a rarity without a row was paid";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "rarity");
  }
  try {
    (void)roulette->GetReward(EquipmentType::Taro, Rarity::Common);
    FAIL() << "a slot type without a prize was paid";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "equipmentType");
  }
}

}  // namespace
