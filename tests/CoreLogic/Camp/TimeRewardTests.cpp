/*
 * Checks two reward states kept in the save. For the time reward, talents are bought while the
 * clock advances, and the time stamp must move only with the first level of one talent. For the
 * stage rewards, the saved text is replaced between two starts and must be read back.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "CoreLogic/ScriptedRandom.h"
#include "ProgressionRules.h"

namespace {

using namespace TW::RH::Tests;
using TW::RH::CoreLogic::Currency::CurrencyType;
using TW::RH::CoreLogic::Meta::StageReward::StageRewardManager;
using TW::RH::CoreLogic::Meta::TimeReward::TimeRewardManager;
using TW::RH::CoreLogic::Talents::TalentType;

class TimeRewardTest : public ProgressionRulesTest {};

TEST_F(TimeRewardTest, TheFirstLevelOfTheTimeRewardTalentRestartsTheAccrualAndLaterLevelsDoNot) {
  auto& rules = Start();
  const auto reward = rules.Get<TimeRewardManager>();
  const auto talents = rules.Get<TW::RH::CoreLogic::Talents::TalentManager>();
  const int64_t created = device.Now();
  EXPECT_EQ(reward->State().TakeTimeStamp, created);

  rules.Wallet().AddCurrencyAmount(CurrencyType::Soft, 1000);
  TalentType talent{};
  std::vector<TalentType> available;
  device.Advance(1000);
  // Bought before the random source is scripted, and it has to be Strength, so that a purchase of
  // another talent is seen to leave the stamp alone.
  ASSERT_TRUE(talents->TryToUpgradeRandomTalent(talent, available));
  ASSERT_EQ(talent, TalentType::Strength);
  EXPECT_EQ(reward->State().TakeTimeStamp, created) << "another talent";

  // The next two purchases draw the first kind offered: TimeReward, beside CriticalChance.
  talents->Progression().SetRandom(
      std::make_shared<ScriptedRandom>(std::deque<double>{}, std::deque<int32_t>{0, 0}));
  // Uses EXPECT because ASSERT cannot stand in a lambda that returns a value.
  const auto buy = [&] {
    EXPECT_TRUE(talents->TryToUpgradeRandomTalent(talent, available));
    return talent;
  };
  device.Advance(1000);
  ASSERT_EQ(buy(), TalentType::TimeReward);
  // Two advances of 1000 lie between the start and this purchase. The second level is bought at
  // created + 3000, yet the stamp must stay at created + 2000.
  EXPECT_EQ(reward->State().TakeTimeStamp, created + 2000) << "the purchase of the first level";
  device.Advance(1000);
  ASSERT_EQ(buy(), TalentType::TimeReward);
  EXPECT_EQ(talents->GetTalentLevel(TalentType::TimeReward), 2);
  EXPECT_EQ(reward->State().TakeTimeStamp, created + 2000) << "the second level leaves it";

  // Both sides are parsed, so spacing and key order do not matter. The doubled braces are how fmt
  // writes a single one.
  EXPECT_EQ(nlohmann::json::parse(store->CurrentText(TW::RH::CoreLogic::TypeNames::TimeRewardManager)),
            nlohmann::json::parse(fmt::format(R"({{"TakeTimeStamp":{},"LastWaitCheckTime":0,
              "Items":{{"soft_currency":0,"hero_progress_currency":0,"materials":{{}}}},
              "ScrollsDroped":0,"HeroProgressCurrencyDropped":0}})",
                                              created + 2000)));
}

TEST_F(TimeRewardTest, TheStageRewardsStartEmptyAndComeBackFromTheirSave) {
  auto& rules = Start();
  EXPECT_EQ(store->CurrentText(TW::RH::CoreLogic::TypeNames::StageRewardManager),
            R"({"CollectedRewards":[],"ViewedRewardsCount":0})");
  (void)rules;
  store->Save(false, {});
  store->texts[std::string(TW::RH::CoreLogic::TypeNames::StageRewardManager)] =
      R"({"CollectedRewards":["chapter_1_stage_5"],"ViewedRewardsCount":2})";
  // Dropping the registered states makes the second Start build them again from the texts, among
  // them the one replaced above.
  store->registered.clear();
  auto& again = Start();
  const auto& state = again.Get<StageRewardManager>()->State();
  EXPECT_EQ(state.CollectedRewards, std::vector<std::string>{"chapter_1_stage_5"});
  EXPECT_EQ(state.ViewedRewardsCount, 2);
}

}  // namespace
