// The permanent achievements over the rules container: rungs climbed as the achievements window claims
// them against the lifetime counters, what a restart keeps, and the definitions check.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Achievements/AchievementManager.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/QuestRules.h"
#include "TestPaths.h"

#include <fstream>
#include <iterator>

namespace TW::RH::Tests::Achievements {
namespace {

using namespace TW::RH::Tests::Quests;
using CL::Achievements::AchievementHolder;
using CL::Achievements::AchievementManager;
using CL::Currency::CurrencyType;
using CL::PlayerStatistics::GameStatistics;

// Adds the manager as a singleton, so each Get within one container returns the same object and
// the same progress.
void RegisterAchievements(CL::Container::ServiceCollection& services) {
  services.AddSingleton<CL::Achievements::AchievementManager>();
}
// Handed to QuestRules by Start, which is how the manager gets into the rules container.
const CL::Container::Assembly kAchievements{"Achievements", &RegisterAchievements};

// Each CurrencyByRequirement pair is one rung, from the count needed to the reward paid.
// GameStatistics 0 is KillMonster and 1 is KillBoss, and CurrencyType 1 is the Hard currency that
// the tests measure.
constexpr const char* kLadder =
    R"([{"GameStatistics":0,"CurrencyType":1,"CurrencyByRequirement":{"10":5,"50":20,"200":100},)"
    R"("LocalizationKey":"Achievement_kill"},
        {"GameStatistics":1,"CurrencyType":0,"CurrencyByRequirement":{"1":100,"5":500},)"
    R"("LocalizationKey":"Achievement_boss"}])";

// Puts the rows straight after the CommonData "$type" entry, which therefore stays the object's
// first key. That entry must be present in exactly this spelling: if it is not found, replace
// throws std::out_of_range.
std::string WithAchievements(const std::string& rows) {
  std::string text = QuestDefinitions();
  const std::string type = R"("$type":"TW.RH.CoreLogic.Defaults.Data.CommonData",)";
  text.replace(text.find(type), type.size(), type + R"("achievementDatas":)" + rows + ",");
  return text;
}

class PermanentAchievements : public ::testing::Test {
 protected:
  // Each call builds a new container over the fixture's own store and device and at the same
  // moment in time, so progress can pass from one to the next through the store.
  std::unique_ptr<QuestRules> Start(const std::string& rows = kLadder) {
    return std::make_unique<QuestRules>(WithAchievements(rows), store, device, kMay10At15, &kAchievements);
  }
  std::unique_ptr<QuestRules> Restart(std::unique_ptr<QuestRules>& rules, const std::string& rows = kLadder) {
    // Saving comes first, since the next container can know only what reached the store. The old
    // one is then destroyed before its successor is built, so two never work on the same store.
    // References taken from the old rules are dead after this.
    store->Save(false, nullptr);
    rules.reset();
    return Start(rows);
  }
  static AchievementManager& Manager(QuestRules& rules) { return *rules.Get<AchievementManager>(); }
  // The balance includes whatever the player starts with, so tests compare against a value read
  // beforehand.
  static int64_t Hard(QuestRules& rules) {
    return rules.Get<CL::Currency::CurrencyManager>()->GetCurrencyAmount(CurrencyType::Hard);
  }
  // Goes through the event bus instead of setting a counter, so the statistics that Claim reads
  // are raised as they would be by a battle.
  static void Kill(QuestRules& rules, int count) {
    for (int i = 0; i < count; ++i)
      rules.bus->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent("bat", false, false));
  }
  // The achievements window's claim: counter reached, credit, complete, next rung, completion callback.
  static bool Claim(QuestRules& rules, GameStatistics kind) {
    auto& manager = Manager(rules);
    const auto& holder = manager.GetCurrentAchievement(kind);
    const auto count = rules.Get<CL::PlayerStatistics::StatisticsManager>()->GetCount(kind);
    // The first test stops a second claim of the last rung, where the counter stays high enough;
    // the other stops a claim that comes too early.
    if (holder.IsRewardTaken || count < holder.RequiredAmount) return false;
    const CL::Currency::CurrencyChanged source{std::string(AchievementManager::kRewardSource)};
    // The credit is made while the holder still describes the rung being claimed;
    // UpdateAchievement below moves the ladder on.
    rules.Get<CL::Currency::CurrencyManager>()->AddCurrencyAmount(holder.RewardType, holder.RewardAmount,
                                                                  &source);
    manager.CompleteAchievement(kind);
    AchievementHolder* next = nullptr;
    // The result is ignored: on the last rung there is no next one, and the holder stays there
    // with its reward taken.
    manager.UpdateAchievement(kind, next);
    manager.OnCompleteAchievement(kind);
    return true;
  }

  // Belongs to the fixture, like the store below, so both outlive a restart.
  ProgressionDevice device;
  std::shared_ptr<TextStateProvider> store = std::make_shared<TextStateProvider>();
};

TEST_F(PermanentAchievements, TheKillLadderClimbsItsRungsAndStopsAtTheLastWithItsRewardTaken) {
  auto rules = Start();
  const int64_t hard = Hard(*rules);
  std::vector<GameStatistics> completed;
  auto connection =
      Manager(*rules).OnComplete.Connect([&completed](GameStatistics kind) { completed.push_back(kind); });
  // Kills are added per step, giving totals of 10, 50 and 200. The other columns describe the
  // state after the claim: `paid` is the sum so far (5, 5 + 20, 25 + 100), and required and reward
  // belong to the next rung. The last row repeats 200 and 100 because no rung follows.
  const struct {
    int kills;
    int64_t paid;
    int64_t required;
    int64_t reward;
    bool taken;
  } steps[] = {{10, 5, 50, 20, false}, {40, 25, 200, 100, false}, {150, 125, 200, 100, true}};
  EXPECT_EQ(Manager(*rules).GetCurrentAchievement(GameStatistics::KillMonster).RequiredAmount, 10);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.required);
    // Brings the total to 9, 49 and 199, one below each rung.
    Kill(*rules, step.kills - 1);
    EXPECT_FALSE(Claim(*rules, GameStatistics::KillMonster)) << "one kill short";
    Kill(*rules, 1);
    EXPECT_TRUE(Claim(*rules, GameStatistics::KillMonster));
    // After the first two rungs this fails because the next requirement is not reached, and after
    // the last because the reward is taken.
    EXPECT_FALSE(Claim(*rules, GameStatistics::KillMonster)) << "claimed once";
    // Read anew in each step, since every restart replaces the manager that owns it.
    const auto& holder = Manager(*rules).GetCurrentAchievement(GameStatistics::KillMonster);
    EXPECT_EQ(Hard(*rules), hard + step.paid);
    EXPECT_EQ(holder.RequiredAmount, step.required);
    EXPECT_EQ(holder.RewardAmount, step.reward);
    EXPECT_EQ(holder.IsRewardTaken, step.taken);
    // A restart keeps the rung and pays nothing again.
    rules = Restart(rules);
    EXPECT_EQ(Hard(*rules), hard + step.paid);
    EXPECT_EQ(Manager(*rules).GetCurrentAchievement(GameStatistics::KillMonster).RequiredAmount,
              step.required);
  }
  // Three rungs were claimed but one is recorded: the listener was connected to the first
  // container's manager, which ended at the first restart.
  EXPECT_EQ(completed, (std::vector<GameStatistics>{GameStatistics::KillMonster}));
  AchievementHolder* holder = nullptr;
  // At the top of the ladder the call returns false yet still fills in the holder, which the next
  // line reads.
  EXPECT_FALSE(Manager(*rules).UpdateAchievement(GameStatistics::KillMonster, holder));
  EXPECT_EQ(holder->RequiredAmount, 200);
  // The second argument is a rung's requirement: 200 follows 50, and nothing follows 200.
  EXPECT_TRUE(Manager(*rules).HasNextAchievement(GameStatistics::KillMonster, 50));
  EXPECT_FALSE(Manager(*rules).HasNextAchievement(GameStatistics::KillMonster, 200));
  EXPECT_EQ(Manager(*rules).GetLocalizationKey(GameStatistics::KillMonster), "Achievement_kill");
}

TEST_F(PermanentAchievements, RungsWrittenOutOfOrderStartAtTheFirstAndNeverOfferTheLowerOne) {
  auto rules = Start(R"([{"GameStatistics":0,"CurrencyType":1,"CurrencyByRequirement":{"50":20,"10":5}}])");
  // The starting rung is the first as written, 50, and not the smallest.
  EXPECT_EQ(Manager(*rules).GetCurrentAchievement(GameStatistics::KillMonster).RequiredAmount, 50);
  Kill(*rules, 50);
  // The rung for 10 comes after 50 in the text but asks for less, so it does not count as a next
  // rung and the ladder ends here.
  EXPECT_TRUE(Claim(*rules, GameStatistics::KillMonster));
  const auto& holder = Manager(*rules).GetCurrentAchievement(GameStatistics::KillMonster);
  EXPECT_EQ(holder.RequiredAmount, 50);
  EXPECT_TRUE(holder.IsRewardTaken);
}

TEST_F(PermanentAchievements, AKindOrIdWithoutAGoalThrowsItsMessage) {
  auto rules = Start(R"([{"GameStatistics":0,"CurrencyType":1,"CurrencyByRequirement":{"10":5}}])");
  try {
    // The definitions hold a KillMonster row only, so this kind has no goal to complete.
    Manager(*rules).CompleteAchievement(GameStatistics::KillBoss);
    ADD_FAILURE() << "no throw";
  } catch (const CL::Achievements::AchievementNotFound& e) {
    EXPECT_STREQ(e.what(), "Can not find achievement for KillBoss");
  }
  try {
    // The overload taking an id puts that id in its message, where the other puts the kind's name.
    Manager(*rules).CompleteAchievement(std::string("kill_100"));
    ADD_FAILURE() << "no throw";
  } catch (const CL::Achievements::AchievementNotFound& e) {
    EXPECT_STREQ(e.what(), "Can not find achievement with id kill_100");
  }
  // Looking up the key of a missing kind gives an empty string, unlike completing it, which
  // throws.
  EXPECT_EQ(Manager(*rules).GetLocalizationKey(GameStatistics::KillBoss), "");
}

TEST_F(PermanentAchievements, AchievementsWithoutRungsOrWithUnreadableRequirementsAreReportedAndLeftOut) {
  auto rules = Start(R"([{"GameStatistics":1,"CurrencyType":1,"CurrencyByRequirement":{}},
                         {"GameStatistics":0,"CurrencyType":1,"CurrencyByRequirement":{"ten":5,"20":7}}])");
  const auto& issues = Manager(*rules).Issues();
  // An assertion, because the lines below index both entries.
  ASSERT_EQ(issues.size(), 2u);
  EXPECT_EQ(issues[0].Message(),
            R"(AchievementData "KillBoss": CurrencyByRequirement has no rungs; the achievement is left out)");
  EXPECT_EQ(issues[1].Message(), R"(AchievementData "KillMonster": requirement "ten" is not a whole number)");
  // A bad requirement costs its own rung and not the whole achievement: KillMonster stays and
  // starts at 20, while KillBoss, with no rungs at all, is gone.
  ASSERT_EQ(Manager(*rules).GetAchievementsProgress().size(), 1u);
  EXPECT_EQ(Manager(*rules).GetCurrentAchievement(GameStatistics::KillMonster).RequiredAmount, 20);
}

}  // namespace
}  // namespace TW::RH::Tests::Achievements

namespace TW::RH::Tests::Achievements {
namespace {

TEST(PackedAchievements, TheKillLadderAndTheBossLadderReadClean) {
  std::ifstream file(TW::RH::Tests::ContentDir() / "Definitions" / "Definitions.json");
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto definitions = CL::Common::Definitions::FromJson(text);
  const auto common = definitions.Find<CL::Defaults::Data::CommonData>();
  // Stops the test before the next line dereferences the list.
  ASSERT_TRUE(common && common->AchievementDatas());
  auto rows = *common->AchievementDatas();
  EXPECT_TRUE(CL::Defaults::Validation::DefinitionsValidator::Check(rows).empty());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].GameStatistics, GameStatistics::KillMonster);
  // Copied into a vector so that the order is compared as well as the contents. Sorting the keys
  // as text would give 10, 200, 50, and the ladder needs them rising by number.
  std::vector<std::pair<std::string, int64_t>> rungs(rows[0].CurrencyByRequirement.begin(),
                                                     rows[0].CurrencyByRequirement.end());
  EXPECT_EQ(rungs, (std::vector<std::pair<std::string, int64_t>>{{"10", 5}, {"50", 20}, {"200", 100}}));
  EXPECT_EQ(rows[1].GameStatistics, GameStatistics::KillBoss);
}

}  // namespace
}  // namespace TW::RH::Tests::Achievements
