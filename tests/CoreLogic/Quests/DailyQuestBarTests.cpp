// The day's reward bar on its own: variants by account level, opening by experience, collecting once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/DailyQuests/Progress/DailyQuestProgress.h"
#include "CoreLogic/QuestRules.h"

namespace TW::RH::Tests::Quests {
namespace {

using CL::DailyQuests::Progress::DailyQuestProgress;
using CL::DailyQuests::Progress::DailyQuestProgressState;
using CL::DailyQuests::Progress::IProgressReward;
using CL::DailyQuests::Progress::RewardStatus;

// Drives the day's reward bar directly, without the quest manager on top. The fixture builds a
// rules container, takes the reward table and the items manager from it, creates a bar for an
// account level, and the tests feed it experience and claim from it. The bar, the saved state and
// the listener are tied together: the tests read the state's list and the opened thresholds from
// outside the bar. The last test leaves the bar aside and runs the rule checker over a table built
// by hand.
struct BarListener final : CL::DailyQuests::Progress::IDailyQuestProgressListener {
  void OnRewardIsReadyForCollect(const IProgressReward& reward) override {
    // Keeping thresholds in call order shows both order and repetition: a second opening of 20
    // would appear as another 20 in the vector.
    opened.push_back(reward.RequiredExperience());
  }
  std::vector<int32_t> opened;
};

class DailyQuestBar : public ::testing::Test {
 protected:
  void SetUp() override {
    rules = std::make_unique<QuestRules>(QuestDefinitions(), store, device, kMay10At15);
    // Both lookups go through the container, so it has to be built first.
    data = rules->Get<CL::DailyQuests::Data::DailyQuestDataContainer>();
    items = rules->Get<CL::Items::ItemsManager>();
  }
  // A null table means the definitions' own rewards; pass a table to replace them. Every call
  // works over the same fixture state and listener, so a second bar in one test takes over the
  // first one's saved list.
  std::unique_ptr<DailyQuestProgress> Bar(int32_t level,
                                          const DailyQuestProgress::RewardTable* table = nullptr) {
    auto bar = std::make_unique<DailyQuestProgress>(state, table ? *table : data->Rewards, &listener, items);
    // The day's rewards are chosen here for the level. A bar built without this call shows what
    // the state already holds, which the saved-bar test relies on.
    bar->ResetAndRegenerate(level);
    return bar;
  }
  static std::vector<std::string> Ids(const DailyQuestProgress& bar) {
    std::vector<std::string> ids;
    for (const auto& reward : bar.Rewards()) ids.push_back(reward->Data().ID());
    return ids;
  }

  ProgressionDevice device;
  std::shared_ptr<TextStateProvider> store = std::make_shared<TextStateProvider>();
  std::unique_ptr<QuestRules> rules;
  std::shared_ptr<const CL::DailyQuests::Data::DailyQuestDataContainer> data;
  std::shared_ptr<CL::Items::ItemsManager> items;
  // Shared with the bar, so a test can inspect or edit the saved list and then build another bar
  // over it.
  std::shared_ptr<DailyQuestProgressState> state = std::make_shared<DailyQuestProgressState>();
  BarListener listener;
};

// Levels 3 and 7 differ only at 50, where they get b50_low and b50_high. At level 12 nothing is
// left at 100, so the maximum comes from the last reward present, 50, and not from the table's
// highest threshold.
TEST_F(DailyQuestBar, EachThresholdTakesTheFirstVariantThatAdmitsTheAccountLevel) {
  // (level, rewards of the day, MaxExperience)
  struct Case {
    int32_t level;
    std::vector<std::string> ids;
    int32_t max;
  };
  const std::vector<Case> cases = {
      {7, {"b20", "b50_high", "b100"}, 100},
      {3, {"b20", "b50_low", "b100"}, 100},
      // 100 is for levels up to 10: it is missing and the bar ends at 50.
      {12, {"b20", "b50_high"}, 50},
      // No variant at 50 admits level 0.
      {0, {"b20", "b100"}, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    auto bar = Bar(c.level);
    EXPECT_EQ(Ids(*bar), c.ids);
    EXPECT_EQ(bar->MaxExperience(), c.max);
    // The state is reused across the cases, so an equal count proves that regenerating replaces
    // the list: after three rewards at level 3, level 12 must leave two, not five.
    EXPECT_EQ(state->RewardStates.size(), c.ids.size());
  }
}

TEST_F(DailyQuestBar, OneClaimOpensEveryThresholdItReachesInOrderEachOnce) {
  auto bar = Bar(3);
  // 60 passes 20 and 50 in one call. The next 10 make 70, which reaches nothing new, and the last
  // 100 make 170, which passes 100.
  bar->AddExperience(60);
  EXPECT_EQ(listener.opened, (std::vector<int32_t>{20, 50}));
  bar->AddExperience(10);
  EXPECT_EQ(listener.opened.size(), 2u);
  EXPECT_EQ(bar->Rewards()[2]->Status(), RewardStatus::Closed);
  bar->AddExperience(100);
  EXPECT_EQ(bar->Experience(), 170) << "no cap";
  EXPECT_EQ(listener.opened, (std::vector<int32_t>{20, 50, 100}));
}

TEST_F(DailyQuestBar, AnOpenedRewardIsCollectedOnceAndAClosedOneNever) {
  auto bar = Bar(3);
  bar->AddExperience(20);
  // This local hides the fixture's items manager of the same name, hence the explicit this->
  // further down.
  std::shared_ptr<CL::Rewards::RewardItems> items;
  // With 20 experience the reward at 50 is still closed. The refused claim must also leave its
  // status alone, so it can open later.
  EXPECT_FALSE(bar->TryGenerateRewardItems(*bar->Rewards()[1], items));
  EXPECT_EQ(bar->Rewards()[1]->Status(), RewardStatus::Closed);
  ASSERT_TRUE(bar->TryGenerateRewardItems(*bar->Rewards()[0], items));
  EXPECT_NE(items, nullptr);
  // The pointer still holds the items of the successful claim, so the null check after this call
  // proves that a refusal clears the output.
  EXPECT_FALSE(bar->TryGenerateRewardItems(*bar->Rewards()[0], items));
  EXPECT_EQ(items, nullptr);
  EXPECT_EQ(bar->Rewards()[0]->Status(), RewardStatus::Collected);
  // Another bar's reward is not this bar's.
  auto other = std::make_unique<DailyQuestProgress>(std::make_shared<DailyQuestProgressState>(),
                                                    data->Rewards, nullptr, this->items);
  other->ResetAndRegenerate(3);
  // Opens the other bar's first reward, so the refusal below cannot be put down to that reward
  // being closed.
  other->AddExperience(20);
  EXPECT_FALSE(bar->TryGenerateRewardItems(*other->Rewards()[0], items));
}

TEST_F(DailyQuestBar, WithoutRewardDefinitionsTheBarIsEmptyAndExperienceStillAddsUp) {
  const DailyQuestProgress::RewardTable none;
  // The address of an empty table is not the same as passing no table, which would bring the
  // definitions' rewards back.
  auto bar = Bar(3, &none);
  EXPECT_TRUE(bar->Rewards().empty());
  EXPECT_EQ(bar->MaxExperience(), 0);
  bar->AddExperience(30);
  bar->AddExperience(30);
  EXPECT_EQ(bar->Experience(), 60);
  EXPECT_TRUE(listener.opened.empty());
}

TEST_F(DailyQuestBar, ASavedBarKeepsItsStatusesAndLeavesOutRewardsThatLeftTheDefinitions) {
  auto bar = Bar(3);
  bar->AddExperience(55);
  // Both entries go straight into the shared list without the bar: one names a reward the table
  // lacks, the other is null. Rebuilding has to pass over both.
  state->RewardStates.push_back(std::make_shared<CL::DailyQuests::Progress::ProgressRewardState>(
      CL::DailyQuests::Progress::ProgressRewardState{"b_removed", RewardStatus::Opened}));
  state->RewardStates.push_back(nullptr);
  // Only the constructor runs here, so statuses come from the saved list: 55 experience had opened
  // 20 and 50 but not 100.
  DailyQuestProgress restored(state, data->Rewards, &listener, items);
  EXPECT_EQ(Ids(restored), (std::vector<std::string>{"b20", "b50_low", "b100"}));
  EXPECT_EQ(restored.Rewards()[1]->Status(), RewardStatus::Opened);
  EXPECT_EQ(restored.Experience(), 55);
  // Three rewards of the day plus the two entries added above.
  EXPECT_EQ(state->RewardStates.size(), 5u) << "kept in the saved list until the next day";
  // The state and the items manager are required. The null listener is not what throws, since an
  // earlier test runs a bar without one.
  EXPECT_THROW(DailyQuestProgress(nullptr, data->Rewards, nullptr, items), std::invalid_argument);
  EXPECT_THROW(DailyQuestProgress(state, data->Rewards, nullptr, nullptr), std::invalid_argument);
}

TEST(DailyQuestRules, EachRequirementPassesWhenAbsentAndBoundsAreInclusive) {
  CL::DailyQuests::Data::DailyQuestDataContainer::Table<CL::DailyQuests::Data::QuestRule> rules;
  // Returns the stored rule so that a test can add requirements after insertion; table and caller
  // share one object. A bound of -1 stands for no bound.
  const auto add = [&rules](const char* id, int32_t min, int32_t max) {
    auto rule = std::make_shared<CL::DailyQuests::Data::QuestRule>();
    rule->id_ = id;
    rule->_levelMin = min;
    rule->_levelMax = max;
    rules.insert_or_assign(id, rule);
    return rule;
  };
  add("from5", 5, -1);
  add("upTo3", -1, 3);
  auto heroic = add("heroic", -1, -1);
  heroic->_needHeroicMode = true;
  auto talents = add("talents", -1, -1);
  talents->_talentsLevelMin = {{CL::Talents::TalentType::Power, 2}};
  auto daily = add("daily", -1, -1);
  daily->_needDailyRewardsActive = true;
  int32_t level = 0;
  bool heroicOpen = false;
  int32_t power = 0;
  bool dailyOpen = false;
  // The callbacks capture the locals by reference, so changing a variable changes the checker's
  // next answer without rebuilding it. The locals must outlive the checker.
  CL::DailyQuests::RuleChecker checker(rules, {[&] { return level; }, [&] { return heroicOpen; },
                                               [&](CL::Talents::TalentType type) {
                                                 return type == CL::Talents::TalentType::Power ? power : 0;
                                               },
                                               [&] { return dailyOpen; }});
  // (level, passes from5, passes upTo3)
  for (const auto& [at, from5, upTo3] : std::vector<std::tuple<int32_t, bool, bool>>{
           {1, false, true}, {3, false, true}, {4, false, false}, {5, true, false}, {40, true, false}}) {
    level = at;
    EXPECT_EQ(checker.IsRulesPassed("from5"), from5) << at;
    EXPECT_EQ(checker.IsRulesPassed("upTo3"), upTo3) << at;
  }
  EXPECT_FALSE(checker.IsRulesPassed("heroic"));
  heroicOpen = true;
  EXPECT_TRUE(checker.IsRulesPassed("heroic"));
  power = 1;
  EXPECT_FALSE(checker.IsRulesPassed("talents"));
  power = 2;
  EXPECT_TRUE(checker.IsRulesPassed("talents"));
  EXPECT_FALSE(checker.IsRulesPassed("daily"));
  dailyOpen = true;
  EXPECT_TRUE(checker.IsRulesPassed("daily"));
  EXPECT_FALSE(checker.IsRulesPassed(""));
  // An id that the table does not hold is refused and not treated as a rule without requirements.
  EXPECT_FALSE(checker.IsRulesPassed("unknown"));
}

}  // namespace
}  // namespace TW::RH::Tests::Quests
