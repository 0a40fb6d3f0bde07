// The daily quests' definitions as read: each broken rule gives its one message and drops only its row.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/DailyQuests/Data/DailyQuestDataContainer.h"
#include "CoreLogic/QuestRules.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Quests {
namespace {

using CL::DailyQuests::Data::DailyQuestDataContainer;

// Checks how the daily quest record is turned from JSON text into tables, which rows survive and
// what is reported. A test describes a record by its parts, may swap one piece of its text, and
// gets back the container read through the general definitions reader. The issues are compared as
// whole message lists. Further tests cover the reset time, alone and inside a running rules
// container, and the last one holds the packed definitions file to the expected shape of slots and
// bar.
std::shared_ptr<const DailyQuestDataContainer> ReadQuests(const QuestDefinitionParts& parts,
                                                          const std::string& from = "",
                                                          const std::string& to = "") {
  std::string record = QuestsRecord(parts);
  if (!from.empty()) {
    const auto at = record.find(from);
    // A text that is not found would leave the record unbroken and the test meaningless, so it is
    // reported. The check does not stop the test, and replace() throws at npos, hence the guard on
    // the next line.
    EXPECT_NE(at, std::string::npos) << from;
    // Only the first occurrence changes, so the searched text must be long enough to pick its row.
    // The r_any case includes the exp value for this.
    if (at != std::string::npos) record.replace(at, from.size(), to);
  }
  const auto definitions = CL::Common::Definitions::FromJson(R"({"container":[)" + record + "]}");
  return definitions.Find<DailyQuestDataContainer>();
}

// Keeps the order of the issues, so comparing the whole list also catches extra, missing or
// reordered messages.
std::vector<std::string> Messages(const DailyQuestDataContainer& data) {
  std::vector<std::string> messages;
  for (const auto& issue : data.Issues) messages.push_back(issue.Message());
  return messages;
}

TEST(DailyQuestDefinitions, TheAuthoredRecordReadsWholeAndClean) {
  const auto data = ReadQuests({});
  // Stops the test here, because the lines below dereference the container.
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->Issues.empty());
  EXPECT_EQ(data->Common.DailyQuestCount, 3);
  EXPECT_EQ(data->Quests.size(), 7u);
  EXPECT_EQ(data->TasksData.find("t_chest")->second->Parameters,
            (std::vector<std::string>{"chest_2", "chest_3"}));
  EXPECT_EQ(data->TasksData.find("t_kill")->second->TaskType, CL::Tasks::TaskType::KillMonster);
  EXPECT_EQ(data->Rewards.find("b50_high")->second->Reward.find("HardCurrency")->second, 9);
  EXPECT_EQ(data->Rules.find("r_high")->second->_levelMin, 5);
}

TEST(DailyQuestDefinitions, EachBrokenRuleIsReportedWithItsRecordIdAndRuleAndOnlyItsRowIsLeftOut) {
  struct Case {
    const char* name;
    QuestDefinitionParts parts;
    std::string from, to;
    std::string message;
    size_t quests;  // quests kept
  };
  // A case breaks the record in one of two ways: through the parts, as here, or by replacing text.
  // Asking for four quests leaves group 4 without any, which costs no row: all 7 quests stay.
  QuestDefinitionParts four;
  four.dailyQuestCount = 4;
  QuestDefinitionParts badTime;
  // Right in form but one second past 23:59:59, while the short time below is wrong in form. Both
  // get the same message and fall back to midnight.
  badTime.resetTime = "24:00:00";
  QuestDefinitionParts shortTime;
  shortTime.resetTime = "6:00";
  const std::vector<Case> cases = {
      {"unknown task",
       {},
       R"("taskId":"t_chest")",
       R"("taskId":"t_none")",
       R"(QuestData "q_chest": taskId "t_none" names no task)",
       6},
      {"unknown rule",
       {},
       R"("rulesId":"r_any","exp":60)",
       R"("rulesId":"r_none","exp":60)",
       R"(QuestData "q_kill": rulesId "r_none" names no rule)",
       6},
      {"questNumber below 1",
       {},
       R"("id":"q_heroic_b","questNumber":3)",
       R"("id":"q_heroic_b","questNumber":0)",
       R"(QuestData "q_heroic_b": questNumber 0 is below 1)",
       6},
      {"a group without quests", four, "", "",
       R"(DailyQuestCommonData "common": questNumber 4 has no quest; its slot stays empty)", 7},
      {"a reset time past the day", badTime, "", "",
       R"(DailyQuestCommonData "common": resetTime "24:00:00" is not a time "HH:mm:ss"; the quest day )"
       R"(begins at 00:00:00)",
       7},
      {"a reset time in another form", shortTime, "", "",
       R"(DailyQuestCommonData "common": resetTime "6:00" is not a time "HH:mm:ss"; the quest day begins )"
       R"(at 00:00:00)",
       7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto data = ReadQuests(c.parts, c.from, c.to);
    ASSERT_NE(data, nullptr) << "the record is kept";
    // Exactly one message is due. Where a quest is dropped, its group still has another one, so no
    // empty group is reported on top.
    EXPECT_EQ(Messages(*data), (std::vector<std::string>{c.message}));
    EXPECT_EQ(data->Quests.size(), c.quests);
    // Tasks and rewards keep their full count in every case: a broken quest takes nothing else
    // with it.
    EXPECT_EQ(data->TasksData.size(), 4u);
    EXPECT_EQ(data->Rewards.size(), 4u);
  }
}

TEST(DailyQuestDefinitions, AGroupLeftEmptyByTheCheckIsReportedToo) {
  // q_spend is group 2's only quest: without it the slot has nothing.
  const auto data = ReadQuests({}, R"("taskId":"t_spend")", R"("taskId":"t_gone")");
  // The order matters: the group is judged after the row has been dropped, so its message comes
  // second.
  EXPECT_EQ(Messages(*data),
            (std::vector<std::string>{
                R"(QuestData "q_spend": taskId "t_gone" names no task)",
                R"(DailyQuestCommonData "common": questNumber 2 has no quest; its slot stays empty)"}));
}

TEST(DailyQuestDefinitions, ResetTimesParseOnlyInTheirExactForm) {
  using CL::DailyQuests::Data::DailyQuestCommonData;
  // Midnight is a valid 0, so failure needs a result of its own, nullopt, and cannot be signalled
  // by zero.
  EXPECT_EQ(DailyQuestCommonData::ParseResetTime("00:00:00"), 0);
  // 64800 + 1800 + 15 = 66615 seconds since midnight.
  EXPECT_EQ(DailyQuestCommonData::ParseResetTime("18:30:15"), 18 * 3600 + 30 * 60 + 15);
  EXPECT_EQ(DailyQuestCommonData::ParseResetTime("23:59:59"), 86399);
  // Covers fields out of range, missing digits or parts, wrong separators, a trailing character
  // and letters.
  for (const char* bad :
       {"", "24:00:00", "12:60:00", "12:00:60", "1:00:00", "12:00", "12-00-00", "12:00:00Z", "ab:cd:ef"})
    EXPECT_EQ(DailyQuestCommonData::ParseResetTime(bad), std::nullopt) << bad;
}

TEST(DailyQuestDefinitions, ARestartAtAnUnreadableResetTimeFallsAtMidnight) {
  ProgressionDevice device;
  QuestDefinitionParts parts;
  parts.resetTime = "noon";
  QuestRules rules(QuestDefinitions(parts), std::make_shared<TextStateProvider>(), device, kMay10At15);
  // Nine hours after 15:00 is the next midnight, the same restart as with 00:00:00.
  EXPECT_EQ(rules.Quests().NextRestartDate().value, kMay10At15 + 9 * kHourMs);
  // The unreadable time does not keep the day from starting: the slots are filled as usual.
  EXPECT_EQ(rules.SlotIds(), (std::vector<std::string>{"q_kill", "q_chest", "-"}));
}

}  // namespace
}  // namespace TW::RH::Tests::Quests

namespace TW::RH::Tests::Quests {
namespace {

TEST(PackedDailyQuests, ThreeSlotsOfTwoQuestsEachOneGatedByLevelAndABarOf20_50_100) {
  std::ifstream file(TW::RH::Tests::ContentDir() / "Definitions" / "Definitions.json");
  // Stream buffer iterators take the file character by character and do not skip white space, so
  // the text reaches the reader unchanged.
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto definitions = CL::Common::Definitions::FromJson(text);
  const auto data = definitions.Find<DailyQuestDataContainer>();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->Issues.empty());
  EXPECT_EQ(data->Common.DailyQuestCount, 3);
  EXPECT_EQ(data->ResetSecondsOfDay, 0);
  // Each group feeds one slot. With two quests of which exactly one asks for a level, the other
  // has no minimum level to fail at a low account level.
  for (int32_t group = 1; group <= 3; ++group) {
    int quests = 0;
    int gated = 0;
    for (const auto& [id, quest] : data->Quests) {
      if (quest->questNumber != group) continue;
      ++quests;
      // A minimum of 0 or below does not gate, so an absent bound of -1 is not counted.
      gated += data->Rules.find(quest->RulesId)->second->_levelMin > 0 ? 1 : 0;
    }
    EXPECT_EQ(quests, 2) << group;
    EXPECT_EQ(gated, 1) << group;
  }
  std::vector<int32_t> thresholds;
  for (const auto& [id, reward] : data->Rewards) thresholds.push_back(reward->Experience);
  // The comparison follows the table's own iteration order. 50 appears twice because that
  // threshold has two variants.
  EXPECT_EQ(thresholds, (std::vector<int32_t>{20, 50, 50, 100}));
  EXPECT_EQ(data->TasksData.find("open_steel_chests_2")->second->Parameters,
            (std::vector<std::string>{"chest_2", "chest_3"}));
}

}  // namespace
}  // namespace TW::RH::Tests::Quests
