/*
 * Checks how gained experience turns into account levels, hard currency and stored progress. The
 * AccountTest cases start the whole set of rules and gain experience through the account manager,
 * while Listen records what the wallet and the account raise, so that the order can be compared as
 * one list. The AccountProgressionTable cases skip the rules and build the progression straight
 * from rows and a state object, which lets them try unsorted, shortened, absent and empty tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "CoreLogic/Rewards/RewardItems.h"
#include "ProgressionRules.h"

namespace {

using namespace TW::RH::Tests;
using TW::RH::CoreLogic::Account::AccountManager;
using TW::RH::CoreLogic::Account::AccountProgression;
using TW::RH::CoreLogic::Account::AccountProgressionData;
using TW::RH::CoreLogic::Account::AccountProgressionState;
using TW::RH::CoreLogic::Currency::CurrencyType;

class AccountTest : public ProgressionRulesTest {
 protected:
  // Journals the wallet's credits, the levels views hear (with the experience stored at that moment) and
  // the stored experience, in the order they happen.
  void Listen(ProgressionRules& rules) {
    account = rules.Get<AccountManager>();
    wallet = &rules.Wallet();
    connections.push_back(rules.Wallet().CurrencyAdded().Connect(
        [this](CurrencyType type, int64_t amount, const std::string& source) {
          journal.push_back(fmt::format("{} {} {}", TW::RH::Common::EnumToString(type), amount, source));
        }));
    connections.push_back(account->OnLevelChanged().Connect([this](int32_t level) {
      journal.push_back(fmt::format("level {} at {}", level, account->Progression().Experience()));
    }));
    connections.push_back(account->OnExperienceChanged().Connect(
        [this](float experience) { journal.push_back(fmt::format("experience {}", experience)); }));
  }

  std::shared_ptr<AccountManager> account;
  TW::RH::CoreLogic::Currency::CurrencyManager* wallet = nullptr;
  // Declared before the connections, so it is destroyed after them: their callbacks write into it.
  std::vector<std::string> journal;
  std::vector<TW::RH::Common::Connection> connections;
};

TEST_F(AccountTest, EachLevelPaysItsBonusBeforeTheExperienceIsStoredAndTheLastThresholdCaps) {
  Listen(Start());
  EXPECT_EQ(account->ReachedLevel(), 1);
  account->AddExperience(120);
  // The gain to 120 crosses the second level's threshold. The level callback still reads 0,
  // because the new total is stored after the bonus is paid and the level raised.
  EXPECT_EQ(journal, (std::vector<std::string>{"Hard 20 level_up", "level 2 at 0", "experience 120"}));
  EXPECT_EQ(account->ReachedLevel(), 2);
  journal.clear();
  account->AddExperience(500);
  // 120 + 500 would be 620, but the total is cut to 250, the last threshold. Level 3 is heard
  // while 120 is still stored.
  EXPECT_EQ(journal, (std::vector<std::string>{"Hard 25 level_up", "level 3 at 120", "experience 250"}));
  EXPECT_EQ(account->Progression().Experience(), 250.0f) << "not 620";
  journal.clear();
  account->AddExperience(40);
  EXPECT_TRUE(journal.empty()) << "at the last level experience is frozen";
  EXPECT_EQ(account->ProgressToNextLevelNormalized(), 1.0f);
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Hard), 45);
}

TEST_F(AccountTest, AGainPassingTwoThresholdsRaisesBothLevelsBeforeTheExperience) {
  Listen(Start());
  account->AddExperience(300);
  // Each level passed pays and reports on its own, lowest first. Both callbacks read 0, since the
  // total is stored once, at the end.
  EXPECT_EQ(journal, (std::vector<std::string>{"Hard 20 level_up", "level 2 at 0", "Hard 25 level_up",
                                               "level 3 at 0", "experience 250"}));
}

TEST_F(AccountTest, BundlesAddTheirExperienceWithTheBattlePassBonus) {
  Listen(Start());
  TW::RH::CoreLogic::Rewards::RewardItems none;
  account->ApplyReward(none);
  account->AddExperience(0);
  EXPECT_TRUE(journal.empty()) << "0 experience changes nothing and raises nothing";

  // Set after the start, so the bonus is looked up no earlier than here. Both ways in apply it
  // once: the bundle's 50 becomes 55, and the direct gain of 50 adds another 55 to make 110.
  device.battlePass->experienceBonus = 0.1f;
  TW::RH::CoreLogic::Rewards::RewardItems bundle;
  bundle.AddExperience(50);
  account->ApplyReward(bundle);
  EXPECT_FLOAT_EQ(account->Progression().Experience(), 55.0f);
  account->AddExperience(50);
  EXPECT_FLOAT_EQ(account->Progression().Experience(), 110.0f);
}

TEST_F(AccountTest, TheProgressValueIsTheExperiencePlusTheStorePurchases) {
  auto& rules = Start();
  Listen(rules);
  account->AddExperience(30);
  EXPECT_FLOAT_EQ(account->ProgressValue(), 30.0f);
  device.shop->Purchase();
  device.shop->Purchase();
  EXPECT_FLOAT_EQ(account->ProgressValue(), 32.0f);

  auto& again = Restart();
  const auto restarted = again.Get<AccountManager>();
  EXPECT_EQ(restarted->ReachedLevel(), 1);
  EXPECT_FLOAT_EQ(restarted->Progression().Experience(), 30.0f);
  EXPECT_FLOAT_EQ(restarted->ProgressValue(), 32.0f);
  restarted->AddExperience(80);
  EXPECT_EQ(restarted->ReachedLevel(), 2) << "the level is derived from the saved experience";
}

// Builds a table from pairs of threshold and hard currency reward. No level number is given; it
// comes from a row's place once sorted by threshold.
std::vector<AccountProgressionData> Rows(std::initializer_list<std::pair<int64_t, int32_t>> rows) {
  std::vector<AccountProgressionData> data;
  for (const auto& [experience, reward] : rows) {
    AccountProgressionData row;
    row.Experience = experience;
    row.HardCurrencyReward = reward;
    data.push_back(row);
  }
  return data;
}

TEST(AccountProgressionTable, RowsOutOfOrderAreUsedSortedWithTheirRewards) {
  // Sorted, these rows put level 1 at 0, level 2 at 100 and level 3 at 250. Taken as written,
  // level 2 would pay 0 instead of 20.
  const auto rows = Rows({{250, 25}, {0, 0}, {100, 20}});
  AccountProgression progression(&rows, std::make_shared<AccountProgressionState>());
  EXPECT_EQ(progression.MaxLevel(), 3);
  EXPECT_EQ(progression.GetHardCurrencyRewardForLevel(2), 20);
  EXPECT_EQ(progression.GetExperienceForLevel(3), 250.0f);
  progression.AddExperience(120);
  EXPECT_EQ(progression.Level(), 2);
  EXPECT_EQ(progression.CurrentLevelExperience(), 100.0f);
  EXPECT_EQ(progression.NextLevelExperience(), 250.0f);
  // Progress is measured inside the current level: (120 - 100) / (250 - 100).
  EXPECT_FLOAT_EQ(progression.ExperienceToNextLevelNormalized(), 20.0f / 150.0f);
}

TEST(AccountProgressionTable, ASaveBeyondALoweredTableStartsAtTheLastLevelWithItsExperienceKept) {
  const auto rows = Rows({{0, 0}, {100, 20}});
  // The saved 500 lies beyond 100, the last threshold. Neither loading nor a later gain cuts it
  // down, so the cap stops growth without taking anything away.
  auto state = std::make_shared<AccountProgressionState>(AccountProgressionState{500.0f});
  AccountProgression progression(&rows, state);
  EXPECT_EQ(progression.Level(), 2);
  EXPECT_EQ(progression.Experience(), 500.0f);
  progression.AddExperience(10);
  EXPECT_EQ(progression.Experience(), 500.0f);
}

TEST(AccountProgressionTable, MissingRowsAreRefusedAndAnEmptyTableStaysAtLevelOne) {
  try {
    AccountProgression progression(nullptr, std::make_shared<AccountProgressionState>());
    FAIL() << "no rows were refused";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "data can't be null.");
  }
  const std::vector<AccountProgressionData> none;
  AccountProgression empty(&none, std::make_shared<AccountProgressionState>());
  // With no rows the maximum is 0, so the gain has no level to reach, and asking for a reward
  // gives 0 instead of failing.
  empty.AddExperience(1000);
  EXPECT_EQ(empty.Level(), 1);
  EXPECT_EQ(empty.MaxExperience(), 0.0f);
  EXPECT_EQ(empty.GetHardCurrencyRewardForLevel(1), 0);
}

}  // namespace
