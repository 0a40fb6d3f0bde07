/*
 * Checks the daily quest definitions, repairs them in place and reports what it found. Check
 * settles the reset time first, then drops quests that break a rule, then looks for quest numbers
 * left without a quest; that last step relies on the numbers gathered from the kept quests.
 * Problems are logged and returned, not thrown.
 */
#include "CoreLogic/Defaults/Validation/DefinitionsValidator.h"

#include <set>

#include <fmt/format.h>

#include "CoreLogic/DailyQuests/Data/DailyQuestDataContainer.h"
#include "CoreLogic/Debug.h"

namespace TW::RH::CoreLogic::Defaults::Validation {

std::string DefinitionIssue::Message() const { return fmt::format("{} \"{}\": {}", Record, Id, Rule); }

std::vector<DefinitionIssue> DefinitionsValidator::Check(DailyQuests::Data::DailyQuestDataContainer& data) {
  std::vector<DefinitionIssue> issues;
  const auto report = [&issues](std::string record, std::string id, std::string rule) {
    issues.push_back({std::move(record), std::move(id), std::move(rule)});
  };

  if (const auto seconds = DailyQuests::Data::DailyQuestCommonData::ParseResetTime(data.Common.ResetTime)) {
    data.ResetSecondsOfDay = *seconds;
  } else {
    data.ResetSecondsOfDay = 0;
    report("DailyQuestCommonData", "common",
           fmt::format("resetTime \"{}\" is not a time \"HH:mm:ss\"; the quest day begins at 00:00:00",
                       data.Common.ResetTime));
  }

  // Survivors go into a new container, so data.Quests is not changed while the loop runs over it.
  decltype(data.Quests) kept;
  std::set<int32_t> numbers;
  for (const auto& [id, quest] : data.Quests) {
    // The first broken rule drops the quest, so it gets one issue even if several apply.
    if (quest->questNumber < 1) {
      report("QuestData", id, fmt::format("questNumber {} is below 1", quest->questNumber));
      continue;
    }
    if (!data.TasksData.contains(quest->TaskId)) {
      report("QuestData", id, fmt::format("taskId \"{}\" names no task", quest->TaskId));
      continue;
    }
    if (!data.Rules.contains(quest->RulesId)) {
      report("QuestData", id, fmt::format("rulesId \"{}\" names no rule", quest->RulesId));
      continue;
    }
    // Only kept quests count: if DailyQuestCount is 3 and the only quest 2 names an unknown task,
    // the task is reported and then the empty slot 2 as well.
    numbers.insert(quest->questNumber);
    kept.insert_or_assign(id, quest);
  }
  data.Quests = std::move(kept);

  for (int32_t number = 1; number <= data.Common.DailyQuestCount; ++number) {
    if (!numbers.contains(number))
      report("DailyQuestCommonData", "common",
             fmt::format("questNumber {} has no quest; its slot stays empty", number));
  }

  for (const auto& issue : issues) Debug::LogError(issue.Message());
  return issues;
}

}  // namespace TW::RH::CoreLogic::Defaults::Validation
