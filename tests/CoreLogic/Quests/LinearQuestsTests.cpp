// The linear quest line over the lifetime counters: a line of five goals (kills, a permanent kill goal,
// kills of bats only, a chest goal and the hero's level), its resume after a restart and its claims.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/LinearQuests/State/LinearQuestsManager.h"
#include "CoreLogic/QuestEvents.h"
#include "CoreLogic/QuestRules.h"
#include "CoreLogic/WorldEvents.h"
#include "EventRecorder.h"

namespace TW::RH::Tests::Quests {
namespace {

using CL::Currency::CurrencyType;
using CL::LinearQuests::State::LinearQuestsManager;

// Adds the quest line to the container as a singleton, with its collaborators taken from the same
// provider. The line therefore shares the event bus, statistics and currencies that the tests
// reach through QuestRules.
void RegisterLine(CL::Container::ServiceCollection& services) {
  using namespace TW::RH::CoreLogic;
  services.AddSingleton<LinearQuestsManager>([](Container::ServiceProvider& provider) {
    return std::make_shared<LinearQuestsManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetRequiredService<Defaults::DefsManager>(),
        provider.GetRequiredService<PlayerStatistics::StatisticsManager>(),
        provider.GetRequiredService<Currency::CurrencyManager>());
  });
}
// Passed to QuestRules by address, so it lives at namespace scope and outlasts each test's rules.
const CL::Container::Assembly kLine{"LinearQuests", &RegisterLine};

// CurrencyType 0 pays soft and 1 pays hard currency. The order matters to the tests: the permanent
// goal follows a kill goal that needs more kills, so it is already met when its turn comes.
const std::string kFiveGoals = R"([
  {"GameStatistic":0,"Requirement":3,"DescriptionKey":"Linear_kill","IconKey":"icon_skull",)"
                               R"("CurrencyType":0,"CurrencyReward":50,"IsShowingProgress":true},
  {"GameStatistic":0,"Requirement":2,"DescriptionKey":"Linear_kill_total","CurrencyType":1,)"
                               R"("CurrencyReward":5,"IsPermanent":true},
  {"GameStatistic":0,"Parameter":"bat","Requirement":2,"DescriptionKey":"Linear_bats","CurrencyType":0,)"
                               R"("CurrencyReward":30,"IsShowingProgress":true},
  {"GameStatistic":6,"Requirement":1,"DescriptionKey":"Linear_chest","CurrencyType":0,"CurrencyReward":20},
  {"GameStatistic":9,"Requirement":3,"DescriptionKey":"Linear_level","CurrencyType":1,"CurrencyReward":10,)"
                               R"("IsShowingProgress":true}])";

// Puts the goals in front of the "stats" entry and keeps that entry. If the marker text were
// absent, find would give npos and replace would throw, so a changed base document cannot pass
// unnoticed.
std::string Definitions(const std::string& goals) {
  std::string text = QuestDefinitions();
  const std::string stats = R"("stats":[],)";
  text.replace(text.find(stats), stats.size(), R"("linearQuestDatas":)" + goals + "," + stats);
  return text;
}

// The device and the store belong to the fixture and not to the rules, which lets saved state
// survive when a test throws one QuestRules away and builds the next.
class LinearQuestsRules : public ::testing::Test {
 protected:
  std::unique_ptr<QuestRules> Start(const std::string& goals = kFiveGoals) {
    return std::make_unique<QuestRules>(Definitions(goals), store, device, kMay10At15, &kLine);
  }
  // Order matters: save while the managers still live, destroy them, clear their registrations,
  // then build new rules on the same texts. The caller's pointer is emptied here, so the result
  // has to be assigned back to it.
  std::unique_ptr<QuestRules> Restart(std::unique_ptr<QuestRules>& rules,
                                      const std::string& goals = kFiveGoals) {
    store->Save(false, nullptr);
    rules.reset();
    store->registered.clear();
    return Start(goals);
  }
  // The reference is good only as long as these rules; after a Restart it has to be fetched again.
  static LinearQuestsManager& Line(QuestRules& rules) { return *rules.Get<LinearQuestsManager>(); }
  // Raises one event per kill on the bus, the way the counters hear of kills, so progress changes
  // without touching the quest line itself.
  static void Kill(QuestRules& rules, const std::string& enemy, int count = 1) {
    for (int i = 0; i < count; ++i)
      rules.bus->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent(enemy, false, false));
  }
  static int64_t Amount(QuestRules& rules, CurrencyType type) {
    return rules.Get<CL::Currency::CurrencyManager>()->GetCurrencyAmount(type);
  }

  ProgressionDevice device;
  std::shared_ptr<TextStateProvider> store = std::make_shared<TextStateProvider>();
};

TEST_F(LinearQuestsRules, AnEmptyLineCompletesAtOnceAndAClaimDoesNothing) {
  auto rules = Start("[]");
  auto& line = Line(*rules);
  EXPECT_FALSE(line.HasQuests());
  EXPECT_FALSE(line.Observer().HasObservedQuest());
  int all = 0;
  // Connected once the line is built, so it counts only what the claim below raises, which is
  // nothing.
  const auto connection = line.OnCompleteAllQuests.Connect([&all] { ++all; });
  line.ClaimQuest();
  EXPECT_EQ(all, 0);
}

TEST_F(LinearQuestsRules, TheLineWalksItsGoalsPayingEachClaimOnceReachedAndWrapsToTheFirst) {
  auto rules = Start();
  auto& line = Line(*rules);
  EventRecorder<CL::LinearQuestCompletedEvent> claimed(*rules->bus);
  int completes = 0;
  const auto complete = line.Observer().OnComplete.Connect([&completes] { ++completes; });
  ASSERT_TRUE(line.HasQuests());
  EXPECT_EQ(line.GetCurrent().DescriptionKey, "Linear_kill");

  // Two of the three kills needed, so the claim that follows must change neither the index nor the
  // purse.
  Kill(*rules, "skel", 2);
  EXPECT_EQ(line.Observer().Progress(), 2);
  const int64_t soft = Amount(*rules, CurrencyType::Soft);
  line.ClaimQuest();
  EXPECT_EQ(line.CurrentQuestIndex(), 0) << "below the requirement a claim pays nothing";
  EXPECT_EQ(Amount(*rules, CurrencyType::Soft), soft);
  Kill(*rules, "skel");
  EXPECT_EQ(completes, 1);
  Kill(*rules, "skel");
  EXPECT_EQ(completes, 1) << "a finished goal hears no more counters";
  line.ClaimQuest();
  EXPECT_EQ(Amount(*rules, CurrencyType::Soft), soft + 50);
  EXPECT_EQ(claimed.Of<CL::LinearQuestCompletedEvent>().size(), 1u);

  // The permanent kill goal is already met by the four kills.
  EXPECT_EQ(line.GetCurrent().DescriptionKey, "Linear_kill_total");
  // A permanent goal reads the lifetime counter from zero; an ordinary one counts from the
  // counter's value when it became current.
  EXPECT_EQ(line.Observer().Progress(), 4);
  EXPECT_EQ(completes, 2) << "done the moment it became current";
  line.ClaimQuest();

  // Bats only.
  Kill(*rules, "skel");
  Kill(*rules, "bat");
  EXPECT_EQ(line.Observer().Progress(), 1);
  Kill(*rules, "bat");
  line.ClaimQuest();
  EXPECT_EQ(line.GetCurrent().DescriptionKey, "Linear_chest");
  // Raised directly on the statistics, without an event. The goal names no Parameter, so the
  // "chest_1" count satisfies it.
  rules->Get<CL::PlayerStatistics::StatisticsManager>()->GetStatisticsObserver().IncreaseStatistic(
      CL::PlayerStatistics::GameStatistics::ChestOpened, std::string_view("chest_1"));
  line.ClaimQuest();

  // Level reads 1 before the first level-up; the goal counts from there.
  EXPECT_EQ(line.GetCurrent().DescriptionKey, "Linear_level");
  EXPECT_EQ(line.Observer().Progress(), 0);
  // Progress is the new level less the level at the start of the goal, 4 - 1 = 3, which just meets
  // the requirement.
  rules->bus->PushEvent(CL::LevelChangedEvent{1, 4});
  EXPECT_EQ(line.Observer().Progress(), 3);
  // Read this late because the permanent goal has already paid 5 hard currency.
  const int64_t hard = Amount(*rules, CurrencyType::Hard);
  line.ClaimQuest();
  EXPECT_EQ(Amount(*rules, CurrencyType::Hard), hard + 10);
  EXPECT_EQ(line.CurrentQuestIndex(), 0) << "the last goal wraps to the first";
  // Seven kills are on the counter by now, yet the first goal starts from 0, because its baseline
  // is taken anew.
  EXPECT_EQ(line.Observer().Progress(), 0);
  const auto& numbers = claimed.Of<CL::LinearQuestCompletedEvent>();
  ASSERT_EQ(numbers.size(), 5u);
  // Number is the goal's zero-based index, so the fifth goal reports 4.
  EXPECT_EQ(numbers.back().Number, 4);
}

TEST_F(LinearQuestsRules, OneGoalWrapsToItselfWithProgressZero) {
  const std::string one =
      R"([{"GameStatistic":0,"Requirement":1,"DescriptionKey":"Linear_kill","CurrencyType":0,)"
      R"("CurrencyReward":5}])";
  auto rules = Start(one);
  auto& line = Line(*rules);
  int all = 0;
  const auto connection = line.OnCompleteAllQuests.Connect([&all] { ++all; });
  // One kill more than required; the surplus is not carried over, as the new round starts from a
  // counter of 2.
  Kill(*rules, "skel", 2);
  line.ClaimQuest();
  EXPECT_EQ(line.CurrentQuestIndex(), 0);
  EXPECT_EQ(line.Observer().Progress(), 0);
  // Going round to the first goal does not count as completing the line, so the signal stays
  // silent.
  EXPECT_EQ(all, 0);
}

TEST_F(LinearQuestsRules, ARestartResumesTheGoalFromItsSavedProgressAndAPlaceBeyondTheLineRestartsIt) {
  auto rules = Start();
  Kill(*rules, "skel", 50);
  // The first goal comes back with its progress of 50 against a requirement of 3, so it can be
  // claimed without another kill.
  rules = Restart(rules);
  // Claim the first goal and count 7 kills of the third (bats) after the permanent one.
  Line(*rules).ClaimQuest();
  // The permanent goal needs 2 and the restored counter holds 50, so it is claimed at once.
  Line(*rules).ClaimQuest();
  Kill(*rules, "bat");
  EXPECT_EQ(Line(*rules).Observer().Progress(), 1);
  rules = Restart(rules);
  EXPECT_EQ(Line(*rules).CurrentQuestIndex(), 2);
  // The bat counter and the saved progress are both 1, which gives a baseline of 0; the next bat
  // then makes 2.
  EXPECT_EQ(Line(*rules).Observer().Progress(), 1) << "baseline = counter - saved progress";
  Kill(*rules, "bat");
  EXPECT_EQ(Line(*rules).Observer().Progress(), 2);

  const std::string two =
      R"([{"GameStatistic":0,"Requirement":3,"DescriptionKey":"Linear_kill","CurrencyType":0,)"
      R"("CurrencyReward":5},
    {"GameStatistic":0,"Requirement":3,"DescriptionKey":"Linear_more","CurrencyType":0,"CurrencyReward":5}])";
  // Two goals leave only indexes 0 and 1. The saved progress of 2 is dropped with the old index,
  // and the 52 kills so far do not count towards the new goal.
  rules = Restart(rules, two);
  EXPECT_EQ(Line(*rules).CurrentQuestIndex(), 0) << "index 2 left the line";
  EXPECT_EQ(Line(*rules).Observer().Progress(), 0);
}

TEST_F(LinearQuestsRules, WithCounterFiftyAndSavedProgressSevenTheBaselineIsFortyThree) {
  // The requirement of 100 keeps the goal unfinished at 50 kills, so its progress can still move
  // after the restart.
  const std::string far =
      R"([{"GameStatistic":0,"Requirement":100,"DescriptionKey":"Linear_kill","CurrencyType":0,)"
      R"("CurrencyReward":5}])";
  auto rules = Start(far);
  Kill(*rules, "skel", 50);
  // The steps of Restart written out, because the saved text has to be edited after the old rules
  // are gone and before new ones read it.
  store->Save(false, nullptr);
  rules.reset();
  store->registered.clear();
  // A reference into the store, so the replacement below changes the save itself. Only the quest's
  // progress is edited; the kill counter is saved elsewhere and stays at 50.
  auto& text = store->texts.at(std::string(LinearQuestsManager::kFullTypeName));
  const std::string saved = R"("CurrentQuestProgress":50)";
  ASSERT_NE(text.find(saved), std::string::npos) << text;
  text.replace(text.find(saved), saved.size(), R"("CurrentQuestProgress":7)");
  rules = Start(far);
  EXPECT_EQ(Line(*rules).Observer().Progress(), 7);
  Kill(*rules, "skel");
  // The counter goes to 51, and 51 - 43 = 8.
  EXPECT_EQ(Line(*rules).Observer().Progress(), 8);
}

}  // namespace
}  // namespace TW::RH::Tests::Quests
