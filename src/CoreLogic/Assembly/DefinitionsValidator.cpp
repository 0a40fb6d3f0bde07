/*
 * Checks definition containers against rules that reading alone does not enforce, and mends what
 * it can in place. Each Check overload gathers issues, then logs every one as an error and returns
 * them. Depending on the rule, a bad entry is dropped, replaced by a default or only reported.
 * Some overloads also store parsed forms beside the texts they come from, such as seconds of the
 * day, dates and loot, so they have to run before code that reads those forms. The two functions
 * at the end answer a single lookup and change no data.
 */
#include "CoreLogic/Defaults/Validation/DefinitionsValidator.h"

#include <iterator>
#include <set>
#include <unordered_map>

#include <fmt/format.h>

#include <charconv>

#include "CoreLogic/Achievements/AchievementData.h"
#include "CoreLogic/BattlePass/BattlePassFeature.h"
#include "CoreLogic/BattlePass/Data/BattlePassDataContainer.h"
#include "CoreLogic/BreakableObjects/Data/BreakableObjectsDataContainer.h"
#include "CoreLogic/DailyQuests/Data/DailyQuestDataContainer.h"
#include "CoreLogic/DailyRewards/Data/DailyRewardsDataContainer.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Festivals/Data/FestivalDataContainer.h"
#include "CoreLogic/GameModes/MobsWave/Data/MobsWavesDataContainer.h"
#include "CoreLogic/HashHelper.h"
#include "CoreLogic/LocalQuests/Data/LocalQuestsDataContainer.h"
#include "CoreLogic/RecurringInGameEvents/Data/RecurringEventsDataContainer.h"
#include "CoreLogic/UI/UnlockUIButtonsData.h"

namespace TW::RH::CoreLogic::Defaults::Validation {

// For example: QuestData "q7": questNumber 0 is below 1.
std::string DefinitionIssue::Message() const {
  return fmt::format("{} \"{}\": {}", Record, Id, Rule);
}

// Settles the reset time, then drops quests that cannot work, then looks for empty slots. The
// slots come last because they are judged by the quests that survived.
std::vector<DefinitionIssue> DefinitionsValidator::Check(DailyQuests::Data::DailyQuestDataContainer& data) {
  std::vector<DefinitionIssue> issues;
  const auto report = [&issues](std::string record, std::string id, std::string rule) {
    issues.push_back({std::move(record), std::move(id), std::move(rule)});
  };

  // Tests whether a time was parsed, not whether it is above zero, so a valid midnight is no
  // error.
  if (const auto seconds = DailyQuests::Data::DailyQuestCommonData::ParseResetTime(data.Common.ResetTime)) {
    data.ResetSecondsOfDay = *seconds;
  } else {
    data.ResetSecondsOfDay = 0;
    report("DailyQuestCommonData", "common",
           fmt::format("resetTime \"{}\" is not a time \"HH:mm:ss\"; the quest day begins at 00:00:00",
                       data.Common.ResetTime));
  }

  // Survivors go into a second container of the same type, so nothing is erased from the one being
  // walked.
  decltype(data.Quests) kept;
  std::set<int32_t> numbers;
  for (const auto& [id, quest] : data.Quests) {
    // The three tests run in turn and the first that fails ends the quest's turn, so a quest
    // yields at most one issue of its own.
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
    // Reached only by a quest that passed. A dropped quest does not fill its slot: if it was the
    // sole one with number 2, and the daily count is at least 2, the loop below reports that slot
    // too. Quests sharing a number are all kept.
    numbers.insert(quest->questNumber);
    kept.insert_or_assign(id, quest);
  }
  data.Quests = std::move(kept);

  // With a count of 3 and the numbers 1, 3 and 5, only 2 is reported; 5 lies beyond the count and
  // stays without an issue. A count of zero or less checks nothing.
  for (int32_t number = 1; number <= data.Common.DailyQuestCount; ++number) {
    if (!numbers.contains(number))
      report("DailyQuestCommonData", "common",
             fmt::format("questNumber {} has no quest; its slot stays empty", number));
  }

  for (const auto& issue : issues) Debug::LogError(issue.Message());
  return issues;
}

namespace {

// The rows of one login track: the first of each day inside 1..`days`, and a report of each day below the
// last one that has no row (a claim stops there for good).
void CheckDays(std::vector<DailyRewards::Data::DailyRewardsDaysData>& rows, int32_t days, const char* record,
               std::vector<DefinitionIssue>& issues) {
  // Worked through with `days` at 7 and rows for days 1, 2, 2, 5 and 9: the second 2 and the 9 are
  // reported and left out, then 3 and 4 are reported as gaps. Rows 1, 2 and 5 remain, in the order
  // they were given.
  std::vector<DailyRewards::Data::DailyRewardsDaysData> kept;
  std::set<int32_t> seen;
  for (auto& row : rows) {
    const std::string id = std::to_string(row.DayNumber);
    if (row.DayNumber < 1 || row.DayNumber > days) {
      issues.push_back(
          {record, id,
           fmt::format("dayNumber {} is outside 1 to {}; the row is left out", row.DayNumber, days)});
      continue;
    }
    // The insert fails when the day is already in the set, so of two rows for one day the earlier
    // in the list wins.
    if (!seen.insert(row.DayNumber).second) {
      issues.push_back(
          {record, id, fmt::format("dayNumber {} is given twice; the first row is kept", row.DayNumber)});
      continue;
    }
    // Moving empties the source row, which is harmless because the whole list is replaced after
    // the loop.
    kept.push_back(std::move(row));
  }
  rows = std::move(kept);
  // The set is sorted, so its last element is the highest day kept. Zero stands for no rows and
  // keeps the loop below from running. Days missing after the last one are not reported: a track
  // that ends at day 5 of 7 is just shorter.
  const int32_t last = seen.empty() ? 0 : *seen.rbegin();
  for (int32_t day = 1; day < last; ++day) {
    if (!seen.contains(day))
      issues.push_back({record, std::to_string(day),
                        fmt::format("dayNumber {} has no row; the track stops before it", day)});
  }
}

}  // namespace

// Both tracks go through the same helper, each with its own day count and record name, and add to
// one list of issues. Then the common record's day change and week start get defaults where they
// cannot be used.
std::vector<DefinitionIssue> DefinitionsValidator::Check(
    DailyRewards::Data::DailyRewardsDataContainer& data) {
  using Container = DailyRewards::Data::DailyRewardsDataContainer;
  std::vector<DefinitionIssue> issues;
  CheckDays(data.StartDays, Container::StartDayCount, "DailyRewardsStartDaysData", issues);
  CheckDays(data.RegularDays, Container::RegularDayCount, "DailyRewardsRegularDaysData", issues);
  auto& common = data.Common;
  // Uses the daily quests' parser, so both features accept the same time format.
  if (const auto seconds = DailyQuests::Data::DailyQuestCommonData::ParseResetTime(common.NextDayTime)) {
    data.NextDaySeconds = *seconds;
  } else {
    data.NextDaySeconds = 0;
    issues.push_back({"DailyRewardsCommonData", "common",
                      fmt::format("nextDayTime \"{}\" is not a time \"HH:mm:ss\"; days change at 00:00:00",
                                  common.NextDayTime)});
  }
  // Sunday is 0 here, so 7 is out of range and does not count as another Sunday; it becomes 1,
  // Monday.
  if (common.ResetDayOfWeek < 0 || common.ResetDayOfWeek > 6) {
    issues.push_back(
        {"DailyRewardsCommonData", "common",
         fmt::format("resetDayOfWeek {} is not a weekday 0 (Sunday) to 6 (Saturday); the week starts "
                     "over on Monday",
                     common.ResetDayOfWeek)});
    common.ResetDayOfWeek = 1;
  }
  for (const auto& issue : issues) Debug::LogError(issue.Message());
  return issues;
}

namespace {
// Removes from each reward row the group ids that the container does not know. A row with groups A
// at weight 3 and B at weight 1, where B is unknown, is left with A at 3: the weights are not
// rescaled. A row that loses all its ids stays in the list with no groups.
template <class Row>
void DropUnknownGroups(std::vector<std::shared_ptr<const Row>>& rows,
                       const BattlePass::BattlePassDataContainer& data, const char* record,
                       std::vector<DefinitionIssue>& issues) {
  for (auto& row : rows) {
    // The rows are shared and const, so the edit is made on a copy. Other holders of the old row
    // go on seeing it unchanged.
    auto kept = std::make_shared<Row>(*row);
    kept->rewardsWithWeight = {};
    bool dropped = false;
    for (const auto& [id, weight] : row->rewardsWithWeight) {
      if (data.RewardGroupsById.contains(id)) {
        kept->rewardsWithWeight.insert_or_assign(id, weight);
        continue;
      }
      dropped = true;
      issues.push_back({record, row->_containerId, fmt::format("rew_ids \"{}\" names no reward group", id)});
    }
    // Swaps the pointer only if an id was removed, so an intact row keeps its identity and the
    // copy is thrown away.
    if (dropped) row = std::move(kept);
  }
}
}  // namespace

// Leaves out whole seasons whose experience steps or features are unusable, but trims reward rows
// only by the unknown group ids in them.
std::vector<DefinitionIssue> DefinitionsValidator::Check(BattlePass::BattlePassDataContainer& data) {
  std::vector<DefinitionIssue> issues;
  decltype(data.BattlePasses) seasons;
  for (const auto& season : data.BattlePasses) {
    // The step has to be positive; zero is rejected along with negatives. A season that fails here
    // is not tested further, so its other problems show only after this one is mended.
    if (season->_levelsExperience <= 0) {
      issues.push_back(
          {"BattlePassData", season->ID(),
           fmt::format("levels_exp {} is not above 0; the season is left out", season->_levelsExperience)});
      continue;
    }
    if (season->_additionalLevelsExperience <= 0) {
      issues.push_back({"BattlePassData", season->ID(),
                        fmt::format("add_levels_exp {} is not above 0; the season is left out",
                                    season->_additionalLevelsExperience)});
      continue;
    }
    // The flag carries the verdict out of the inner loop, where a continue would move on to the
    // next feature and not to the next season.
    bool known = true;
    for (const auto& name : season->_features) {
      if (BattlePass::BattlePassFeatureUtils::Parse(name)) continue;
      issues.push_back(
          {"BattlePassData", season->ID(),
           fmt::format("feature \"{}\" is no battle pass feature; the season is left out", name)});
      known = false;
      // One unknown feature already rules the season out, so later names in it are not reported.
      break;
    }
    if (known) seasons.push_back(season);
  }
  data.BattlePasses = std::move(seasons);
  // The reward lists are walked in full, whichever seasons were dropped above.
  DropUnknownGroups(data.FreeRewards, data, "BattlePassBaseFreeRewardData", issues);
  DropUnknownGroups(data.PremiumRewards, data, "BattlePassBasePremiumRewardData", issues);
  DropUnknownGroups(data.AdditionalRewards, data, "BattlePassAdditionalRewardData", issues);
  for (const auto& issue : issues) Debug::LogError(issue.Message());
  return issues;
}

// Filters twice: first the rungs inside an achievement, then the achievement itself if no rung is
// left.
std::vector<DefinitionIssue> DefinitionsValidator::Check(std::vector<Achievements::AchievementData>& data) {
  std::vector<DefinitionIssue> issues;
  std::vector<Achievements::AchievementData> kept;
  for (auto& achievement : data) {
    // The issue's id is the name of the tracked statistic, so two achievements on the same
    // statistic carry the same id in the log.
    const std::string id(PlayerStatistics::GameStatisticsName(achievement.GameStatistics));
    decltype(achievement.CurrencyByRequirement) rungs;
    for (const auto& [text, reward] : achievement.CurrencyByRequirement) {
      int64_t value = 0;
      const auto* end = text.data() + text.size();
      const auto [ptr, error] = std::from_chars(text.data(), end, value);
      // The whole text has to be one number that fits in 64 bits. "100" and "-5" pass; "100k"
      // leaves characters over, while "", " 100" and "+100" fail at the start, and a number too
      // large gives a range error. The parsed value is only a test: the text remains the key.
      if (error != std::errc() || ptr != end) {
        issues.push_back(
            {"AchievementData", id, fmt::format("requirement \"{}\" is not a whole number", text)});
        continue;
      }
      rungs.insert_or_assign(text, reward);
    }
    achievement.CurrencyByRequirement = std::move(rungs);
    // Catches both a table that was empty from the start and one whose rungs were all dropped just
    // above.
    if (achievement.CurrencyByRequirement.empty()) {
      issues.push_back(
          {"AchievementData", id, "CurrencyByRequirement has no rungs; the achievement is left out"});
      continue;
    }
    kept.push_back(std::move(achievement));
  }
  data = std::move(kept);
  for (const auto& issue : issues) Debug::LogError(issue.Message());
  return issues;
}

// Turns both limits of each event from text into times, and keeps only the events for which both
// could be read.
std::vector<DefinitionIssue> DefinitionsValidator::Check(
    RecurringInGameEvents::Data::RecurringEventsDataContainer& data) {
  using Container = RecurringInGameEvents::Data::RecurringEventsDataContainer;
  std::vector<DefinitionIssue> issues;
  decltype(data.DateLimits) kept;
  // Takes a copy of each entry, which can then be given its times and moved into the new map while
  // the old one stays untouched.
  for (auto [id, limit] : data.DateLimits) {
    const auto start = Container::ConvertStringToDateTime(limit.Start);
    const auto end = Container::ConvertStringToDateTime(limit.End);
    // Reports one text per event: the start if it is unreadable, whatever the end is like, and
    // otherwise the end.
    if (!start || !end) {
      issues.push_back(
          {"RecurringEventsDateLimitData", id,
           fmt::format("{} \"{}\" is not a date \"{}\"; the event is left out", start ? "End" : "Start",
                       start ? limit.End : limit.Start, Container::DateFormat)});
      continue;
    }
    limit.StartTime = *start;
    limit.EndTime = *end;
    kept.insert_or_assign(id, std::move(limit));
  }
  data.DateLimits = std::move(kept);
  for (const auto& issue : issues) Debug::LogError(issue.Message());
  return issues;
}

// The festival is all or nothing: ParsedDates is set only when all three texts are dates, so its
// presence tells whether there is a festival to run.
std::vector<DefinitionIssue> DefinitionsValidator::Check(Festivals::Data::FestivalDataContainer& data) {
  using Recurring = RecurringInGameEvents::Data::RecurringEventsDataContainer;
  std::vector<DefinitionIssue> issues;
  // Cleared first, so that dates from an earlier check cannot outlive a failed one.
  data.ParsedDates.reset();
  const auto& common = data.CommonData;
  // Pairs each field's name, for the message, with its text; the index is shared with `dates`
  // below.
  const std::pair<const char*, const std::string*> texts[] = {
      {"Start", &common.Start}, {"End", &common.End}, {"ExchangerEnd", &common.ExchangerEnd}};
  std::optional<TimeManagement::LocalDateTime> dates[3];
  // Goes on after a failure, so all bad dates of the festival are reported in one run.
  for (size_t i = 0; i < 3; ++i) {
    dates[i] = Recurring::ConvertStringToDateTime(*texts[i].second);
    if (dates[i]) continue;
    issues.push_back({"FestivalCommonData", "commonData",
                      fmt::format("{} \"{}\" is not a date \"{}\"; the festival is left out", texts[i].first,
                                  *texts[i].second, Recurring::DateFormat)});
  }
  // An empty list of issues means that all three optionals hold a value, which is what allows them
  // to be dereferenced here.
  if (issues.empty())
    data.ParsedDates = Festivals::Data::FestivalDataContainer::Dates{*dates[0], *dates[1], *dates[2]};
  for (const auto& issue : issues) Debug::LogError(issue.Message());
  return issues;
}

// Parses each loot cell into dropLoot_ and erases a kind as soon as one of its cells cannot be
// read, even if the others could.
std::vector<DefinitionIssue> DefinitionsValidator::Check(
    BreakableObjects::Data::BreakableObjectsDataContainer& data) {
  std::vector<DefinitionIssue> issues;
  // The step is left out of the loop header because the body either advances the iterator or takes
  // the one that erase returns.
  for (auto it = data.ItemsDataMap.begin(); it != data.ItemsDataMap.end();) {
    auto& row = it->second;
    // Emptied before filling, so a repeated check leaves no entries from cells that are gone.
    row.dropLoot_.clear();
    bool readable = true;
    for (const auto& [item, cell] : row.dropLoot) {
      // Only a format error is turned into an issue; other exceptions pass through to the caller.
      try {
        row.dropLoot_.insert_or_assign(item, Loot::LootInfo::Parse(cell));
      } catch (const Loot::LootFormatError& error) {
        issues.push_back({"BreakableObjectsData", it->first,
                          fmt::format("dropLoot of \"{}\": {}; the kind is left out", item, error.what())});
        readable = false;
        break;
      }
    }
    it = readable ? std::next(it) : data.ItemsDataMap.erase(it);
  }
  for (const auto& issue : issues) Debug::LogError(issue.Message());
  return issues;
}

// Reports only: the waves stay as they are, even when an issue is found.
std::vector<DefinitionIssue> DefinitionsValidator::Check(
    GameModes::MobsWave::Data::MobsWavesDataContainer& data) {
  std::vector<DefinitionIssue> issues;
  const size_t count = data.WavesData.size();
  // Twelve waves leave a remainder of 2 and are reported; an empty list leaves 0 and passes.
  if (count % 5 != 0)
    issues.push_back(
        {"MobsWavesDataContainer", "wavesData",
         fmt::format(
             "{} waves, not a multiple of five: the last checkpoint is the list's last wave, not a boss wave",
             count)});
  // Visits every fifth wave, at indexes 4, 9, 14 and so on. With twelve waves those are the fifth
  // and the tenth. A boss wave with no enemy is reported just like one with several. The issue
  // carries the row's own WaveNumber, not the index.
  for (size_t i = 4; i < count; i += 5) {
    const auto& wave = data.WavesData[i];
    if (wave.Mobs.size() != 1)
      issues.push_back({"MobsWaveData", std::to_string(wave.WaveNumber),
                        fmt::format("the boss wave holds {} enemy ids instead of one", wave.Mobs.size())});
  }
  for (const auto& issue : issues) Debug::LogError(issue.Message());
  return issues;
}

// Reports only and drops no quest. The map remembers the first sender seen for each hash, to find
// different names that fall on the same number.
std::vector<DefinitionIssue> DefinitionsValidator::Check(LocalQuests::Data::LocalQuestsDataContainer& data) {
  std::vector<DefinitionIssue> issues;
  std::unordered_map<int32_t, std::string> senders;
  for (const auto& [id, quest] : data.QuestsData) {
    if (quest.sender.empty()) {
      issues.push_back({"LocalQuestsData", id, "no sender: no giver in the world offers it"});
      // A quest without a sender gets this single issue; its place is not checked.
      continue;
    }
    // An emplace leaves an existing entry alone, so `known` is the first sender with this hash.
    // Several quests from one sender meet their own name there and are no clash; only a different
    // name is reported.
    const auto [known, added] = senders.emplace(HashHelper::ComputeHash(quest.sender), quest.sender);
    if (!added && known->second != quest.sender)
      issues.push_back({"LocalQuestsData", id,
                        fmt::format("the senders \"{}\" and \"{}\" hash alike and count as one giver",
                                    known->second, quest.sender)});
    if (quest.type == LocalQuests::Data::LocalQuestType::Protect && data.FindProtectPlace(id) == nullptr)
      issues.push_back(
          {"LocalQuestsData", id, "a defence quest without a place in questsToProtectPlaces: no wave comes"});
  }
  for (const auto& issue : issues) Debug::LogError(issue.Message());
  return issues;
}

// Missing data counts the same as an unknown kind, and both give one issue under the spawner's id.
// An empty result means the kind was found.
std::vector<DefinitionIssue> DefinitionsValidator::CheckBreakableSpawner(
    const BreakableObjects::Data::BreakableObjectsDataContainer* data, std::string_view spawnerId,
    std::string_view kind) {
  if (data != nullptr && data->Find(std::string(kind)) != nullptr) return {};
  std::vector<DefinitionIssue> issues{
      {"BreakableObjectSpawner", std::string(spawnerId),
       fmt::format("objectContainerId \"{}\" names no breakable kind; the object "
                   "never shows",
                   kind)}};
  Debug::LogError(issues.front().Message());
  return issues;
}

// Returns an empty list when a row carries the key. Null rows are tested first, because GetLevel
// is handed the dereferenced list; they end in the same issue as a key that is not there.
std::vector<DefinitionIssue> DefinitionsValidator::CheckUnlockKey(
    const std::vector<UI::UnlockUIButtonsData>* rows, std::string_view key) {
  if (rows != nullptr && UI::GetLevel(*rows, key)) return {};
  std::vector<DefinitionIssue> issues{
      {"UnlockUIButtons", std::string(key), "no row carries the key; its feature stays locked"}};
  Debug::LogError(issues.front().Message());
  return issues;
}

}  // namespace TW::RH::CoreLogic::Defaults::Validation
