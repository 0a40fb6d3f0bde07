// The daily quests over the rules container: the day's slots, restarts on the game clock, claims into
// the reward bar, the heroic unlock and what a restart of the game keeps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/QuestRules.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"

namespace TW::RH::Tests::Quests {
namespace {

using CL::DailyQuests::DailyQuestsManager;
using Strings = std::vector<std::string>;

// Runs the daily quests as the game does: events pushed on the bus advance the tasks, claims move
// a finished quest's experience into the bar, and bar rewards end in the wallet. Time moves only
// through the moment given at the start and the ticks. The log collects the quest notifications in
// order, so the tests clear it before the step they look at. Store and device belong to the
// fixture and outlive each rules container, which lets a second start load what the first one
// saved.
class DailyQuests : public ::testing::Test {
 protected:
  // Starting twice in one test stands for restarting the game, because both containers use the
  // fixture's current store.
  std::unique_ptr<QuestRules> Start(int64_t now, const QuestDefinitionParts& parts = {}) {
    return std::make_unique<QuestRules>(QuestDefinitions(parts), store, device, now);
  }
  // Saves only. The container goes on living until the caller drops it.
  void Quit(QuestRules&) { store->Save(false, nullptr); }
  static void Kill(QuestRules& rules, int count) {
    // One event per monster, so a count of 2 advances a kill task in two steps and would show a
    // repeated announcement.
    for (int i = 0; i < count; ++i)
      rules.bus->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent("bat", false, false));
  }
  // Looks the quest up on every call, so that after a new day or an unlock the caller sees the
  // slot's present quest. An index past the end throws.
  static const CL::DailyQuests::IDailyQuest& Slot(QuestRules& rules, size_t index) {
    return *rules.Quests().Quests().at(index);
  }
  [[nodiscard]] nlohmann::json SavedQuests() const {
    return nlohmann::json::parse(store->CurrentText(DailyQuestsManager::kFullTypeName));
  }

  ProgressionDevice device;
  std::shared_ptr<TextStateProvider> store = std::make_shared<TextStateProvider>();
};

TEST_F(DailyQuests, TheFirstStartFillsTheSlotsByTheRulesAndSetsTheNextRestart) {
  // (reset time, game clock at the first start, expected next restart)
  struct Case {
    const char* resetTime;
    int64_t now;
    int64_t next;
  };
  const std::vector<Case> cases = {
      {"00:00:00", kMay10At15, kMay10At15 + 9 * kHourMs},  // 2024-05-11 00:00
      {"18:00:00", kMay10At15, kMay10At15 + 3 * kHourMs},  // 2024-05-10 18:00
      // Exactly at the reset time: the day begins now and the next one tomorrow, never now again.
      {"15:00:00", kMay10At15, kMay10At15 + kDayMs},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resetTime);
    // A fresh store for each case. With the old one the second case would load the first one's
    // saved day and not be a first start.
    store = std::make_shared<TextStateProvider>();
    QuestDefinitionParts parts;
    parts.resetTime = c.resetTime;
    auto rules = Start(c.now, parts);
    EXPECT_EQ(rules->Quests().NextRestartDate().value, c.next);
    // Group 1's gated quest fails at level 1 and its next is given; group 2 gives none, so group 3
    // moves up a slot and keeps its own index.
    EXPECT_EQ(rules->SlotIds(), (Strings{"q_kill", "q_chest", "-"}));
    EXPECT_EQ(Slot(*rules, 0).Index(), 0);
    // The index comes from the group, counted from zero, and not from the position: group 3 stands
    // in slot 1 with index 2.
    EXPECT_EQ(Slot(*rules, 1).Index(), 2);
    EXPECT_EQ(Slot(*rules, 0).Description(), "Quest_kill");
    EXPECT_EQ(rules->log->lines, (Strings{"taken q_kill", "taken q_chest"})) << "no reload at loading";
    // Both ticks lie before the next restart. They matter most in the 15:00 case, where a next
    // restart left at the present moment would begin the day again one millisecond later.
    rules->Quests().Tick(CL::TimeManagement::Timestamp(c.now));
    rules->Quests().Tick(CL::TimeManagement::Timestamp(c.now + 1));
    EXPECT_EQ(rules->log->lines.size(), 2u) << "the day just begun does not begin again";
  }
}

TEST_F(DailyQuests, TheDayRestartsOnTheFirstTickAfterItsMomentAndOnceAfterDaysAway) {
  auto rules = Start(kMay10At15);
  auto& quests = rules->Quests();
  // Gives the quest some progress, so that the zero checked after the restart says something.
  Kill(*rules, 2);
  const int64_t restart = quests.NextRestartDate().value;
  rules->log->lines.clear();
  quests.Tick(CL::TimeManagement::Timestamp(restart));
  EXPECT_TRUE(rules->log->lines.empty()) << "nothing at the exact instant";
  quests.Tick(CL::TimeManagement::Timestamp(restart + 1));
  EXPECT_EQ(rules->log->lines, (Strings{"taken q_kill", "taken q_chest", "reloaded"}));
  // Counted from the scheduled moment and not from the late tick, so the restart does not drift by
  // that millisecond.
  EXPECT_EQ(quests.NextRestartDate().value, restart + kDayMs);
  EXPECT_EQ(Slot(*rules, 0).CurrentAmount(), 0) << "a new day's quest starts at zero";

  rules->log->lines.clear();
  // Five days and seven hours past the first restart. The missed days bring a single new day, and
  // the next restart is the first scheduled moment after the tick, restart + 6 days.
  const int64_t away = restart + 5 * kDayMs + 7 * kHourMs;
  quests.Tick(CL::TimeManagement::Timestamp(away));
  // A second tick shortly after must add nothing to the log.
  quests.Tick(CL::TimeManagement::Timestamp(away + 1000));
  EXPECT_EQ(rules->log->lines, (Strings{"taken q_kill", "taken q_chest", "reloaded"}));
  EXPECT_EQ(quests.NextRestartDate().value, restart + 6 * kDayMs);
}

TEST_F(DailyQuests, AKillQuestCompletesIsClaimedIntoTheBarAndTheBarRewardIsCollectedOnce) {
  auto rules = Start(kMay10At15);
  rules->log->lines.clear();
  Kill(*rules, 2);
  EXPECT_FALSE(rules->Quests().HasNotTakenExperienceForQuests());
  // The task needs 3: the first of these two kills completes it and the second goes beyond.
  Kill(*rules, 2);
  EXPECT_EQ(rules->log->lines, (Strings{"ready q_kill 60"}))
      << "announced once, not again by the fourth kill";
  EXPECT_TRUE(rules->Quests().HasNotTakenExperienceForQuests());
  Quit(*rules);
  // Drops the old container before the next start, so only one is alive on the shared store and
  // device.
  rules.reset();
  rules = Start(kMay10At15 + kHourMs);
  auto& quests = rules->Quests();
  rules->log->lines.clear();
  Kill(*rules, 1);
  EXPECT_TRUE(rules->log->lines.empty()) << "a quest loaded complete is not announced again";

  rules->log->lines.clear();
  quests.TakeQuestReward(Slot(*rules, 0));
  quests.TakeQuestReward(Slot(*rules, 0));
  // The bar is told first: 60 experience opens the thresholds 20 and 50, and only then is the
  // quest reported as completed. The second claim adds no line.
  EXPECT_EQ(rules->log->lines, (Strings{"bar ready 0", "bar ready 1", "completed q_kill 60"}));
  EXPECT_EQ(quests.CurrentExperience(), 60) << "a second claim pays nothing";
  EXPECT_EQ(quests.MaxExperience(), 100);
  EXPECT_TRUE(quests.HasNotCollectedProgressReward());
  Kill(*rules, 1);
  EXPECT_EQ(rules->log->lines.size(), 3u) << "a taken quest is not announced again";

  auto& wallet = *rules->Get<CL::Currency::CurrencyManager>();
  // Taken as a baseline, so the check does not depend on what the wallet holds at the start.
  const int64_t hard = wallet.GetCurrencyAmount(CL::Currency::CurrencyType::Hard);
  std::shared_ptr<CL::Rewards::RewardItems> items;
  ASSERT_TRUE(quests.TryTakeProgressReward(*quests.Rewards()[0], items));
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(wallet.GetCurrencyAmount(CL::Currency::CurrencyType::Hard), hard + 5);
  EXPECT_FALSE(quests.TryTakeProgressReward(*quests.Rewards()[0], items)) << "collected once";
  EXPECT_EQ(items, nullptr);
  EXPECT_FALSE(quests.TryTakeProgressReward(*quests.Rewards()[2], items)) << "100 is still closed";
  EXPECT_EQ(quests.Rewards()[2]->Status(), CL::DailyQuests::Progress::RewardStatus::Closed);
  // Still only the 5 of the first reward: neither refused claim paid anything.
  EXPECT_EQ(wallet.GetCurrencyAmount(CL::Currency::CurrencyType::Hard), hard + 5);
  // The refused claims leave no line after the successful one.
  EXPECT_EQ(rules->log->lines.back(), "bar received 0");
}

TEST_F(DailyQuests, AQuestWithoutExperienceIsMarkedTakenAndNothingElseHappens) {
  auto rules = Start(kMay10At15);
  auto& quests = rules->Quests();
  // The chest task counts both chest kinds, and these two openings complete it.
  rules->bus->PushEvent(CL::Shop::Events::ChestOpenedEvent{"chest_2", 1});
  rules->bus->PushEvent(CL::Shop::Events::ChestOpenedEvent{"chest_3", 1});
  rules->log->lines.clear();
  quests.TakeQuestReward(Slot(*rules, 1));
  EXPECT_TRUE(Slot(*rules, 1).IsRewardTaken());
  EXPECT_TRUE(rules->log->lines.empty());
  EXPECT_EQ(quests.CurrentExperience(), 0);

  // A quest that is not one of the manager's own is ignored.
  auto data = rules->Get<CL::DailyQuests::Data::DailyQuestDataContainer>();
  // Has the same definition and id as the quest in slot 0 but is an object of its own. It is
  // brought to completion below, so the claim is not refused for lack of progress.
  auto stranger = CL::DailyQuests::DailyQuest::Create(data->Quests.find("q_kill")->second,
                                                      data->TasksData.find("t_kill")->second);
  stranger->Task().IncreaseAmount(3);
  quests.TakeQuestReward(*stranger);
  EXPECT_FALSE(stranger->IsRewardTaken());
  EXPECT_EQ(quests.CurrentExperience(), 0);
}

TEST_F(DailyQuests, TheFirstHeroicChapterFillsTheEmptySlotsWithHeroicBattleQuestsInGroupOrder) {
  QuestDefinitionParts parts;
  parts.dailyQuestCount = 4;
  // The text is appended to the quests in the JSON array, hence the leading comma. Its rule asks
  // for level 5, so at the first start group 4 gives nothing and the fourth slot stays empty.
  parts.extraQuests = R"(,{"id":"q_spend4","questNumber":4,"taskId":"t_spend","rulesId":"r_high","exp":5})";
  auto rules = Start(kMay10At15, parts);
  ASSERT_EQ(rules->SlotIds(), (Strings{"q_kill", "q_chest", "-", "-"}));
  rules->log->lines.clear();
  rules->bus->PushEvent(CL::DailyQuests::Events::UnlockNewQuestEvent{CL::Tasks::TaskType::StartHeroicBattle});
  // Filled slots keep their quests. The two empty ones take the heroic quests in group order,
  // without a line in the log.
  EXPECT_EQ(rules->SlotIds(), (Strings{"q_kill", "q_chest", "q_heroic_a", "q_heroic_b"}));
  EXPECT_TRUE(rules->log->lines.empty());
  rules->bus->PushEvent(
      CL::BattleLogic::Events::BattleStartedEvent{"chapter_1", CL::Chapters::ChapterKind::Heroic});
  // One heroic battle is enough, which shows that the newly placed quest already receives events.
  EXPECT_TRUE(Slot(*rules, 2).IsCompleted());
  // All four quests are in the store's text although the test never called Quit.
  EXPECT_EQ(SavedQuests()["QuestStates"].size(), 4u);
}

TEST_F(DailyQuests, ARestartOfTheGameKeepsTheQuestsTheirProgressAndTheBar) {
  {
    auto rules = Start(kMay10At15);
    Kill(*rules, 3);
    rules->Quests().TakeQuestReward(Slot(*rules, 0));
    // One of the two chests needed, so the progress to be restored is neither zero nor complete.
    rules->bus->PushEvent(CL::Shop::Events::ChestOpenedEvent{"chest_2", 1});
    std::shared_ptr<CL::Rewards::RewardItems> items;
    ASSERT_TRUE(rules->Quests().TryTakeProgressReward(*rules->Quests().Rewards()[0], items));
    Quit(*rules);
  }
  auto rules = Start(kMay10At15 + 2 * kHourMs);
  auto& quests = rules->Quests();
  EXPECT_TRUE(rules->log->lines.empty()) << "the same quest day";
  EXPECT_EQ(rules->SlotIds(), (Strings{"q_kill", "q_chest", "-"}));
  EXPECT_TRUE(Slot(*rules, 0).IsRewardTaken());
  EXPECT_EQ(Slot(*rules, 1).CurrentAmount(), 1);
  EXPECT_EQ(quests.CurrentExperience(), 60);
  using CL::DailyQuests::Progress::RewardStatus;
  EXPECT_EQ(quests.Rewards()[0]->Status(), RewardStatus::Collected);
  // Opened but never collected before the restart, so it must still be there to claim, while the
  // first stays collected.
  EXPECT_EQ(quests.Rewards()[1]->Status(), RewardStatus::Opened);
  rules->bus->PushEvent(CL::Shop::Events::ChestOpenedEvent{"chest_3", 1});
  EXPECT_TRUE(Slot(*rules, 1).IsCompleted()) << "the restored task is counted again";
}

TEST_F(DailyQuests, ASaveNamingRemovedQuestsOrTasksOrMoreQuestsThanSlotsLoadsWhatFits) {
  // A first start is saved only to get a well-formed record, whose entries serve as templates for
  // the altered ones below.
  Quit(*Start(kMay10At15));
  auto saved = SavedQuests();
  auto states = saved["QuestStates"];
  ASSERT_EQ(states.size(), 2u);
  auto gone = states[0];
  gone["Id"] = "q_removed";
  // The quest itself still exists here; only its task is unknown, and that alone makes the entry
  // unusable.
  auto noTask = states[0];
  noTask["TaskState"]["Id"] = "t_removed";
  auto spend = states[0];
  spend["Id"] = "q_spend";
  // Quest and task ids have to change together, or the copy would keep the kill task's id.
  spend["TaskState"]["Id"] = "t_spend";
  spend["TaskState"]["Amount"] = 40;
  auto kill = states[0];
  kill["TaskState"]["Amount"] = 2;
  // Two that cannot be rebuilt, then four that can for three slots.
  saved["QuestStates"] = nlohmann::json::array({gone, noTask, kill, states[1], spend, states[1]});
  store->texts[std::string(DailyQuestsManager::kFullTypeName)] = saved.dump();
  auto rules = Start(kMay10At15 + kHourMs);
  // The slots follow the saved order and not the groups: q_spend belongs to group 2 but stands
  // last.
  EXPECT_EQ(rules->SlotIds(), (Strings{"q_kill", "q_chest", "q_spend"}));
  EXPECT_EQ(Slot(*rules, 0).CurrentAmount(), 2);
  EXPECT_EQ(Slot(*rules, 2).CurrentAmount(), 40);
  // 2 saved kills and this one make the 3 the task needs.
  Kill(*rules, 1);
  EXPECT_TRUE(Slot(*rules, 0).IsCompleted());
}

}  // namespace
}  // namespace TW::RH::Tests::Quests
