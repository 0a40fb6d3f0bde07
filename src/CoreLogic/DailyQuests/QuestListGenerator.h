// Chooses the day's quests: one group of quests per slot, each group tried from its highest quest level
// down, a quest given only when its rule passes for the player now.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreLogic/DailyQuests/DailyQuest.h"
#include "CoreLogic/DailyQuests/Data/DailyQuestDataContainer.h"

namespace TW::RH::CoreLogic::DailyQuests {

// What a rule is checked against, read when checked.
struct RuleInputs {
  std::function<int32_t()> AccountLevel;
  std::function<bool()> IsHeroicModeOpen;
  std::function<int32_t(Talents::TalentType)> TalentLevel;
  std::function<bool()> IsDailyRewardsWindowAvailable;
};

class RuleChecker {
 public:
  // Every input must be callable (std::invalid_argument naming the first that is not: "account",
  // "talent", "chapters", "dailyRewardsStartManager").
  RuleChecker(const Data::DailyQuestDataContainer::Table<Data::QuestRule>& rulesById, RuleInputs inputs)
      : rules_(rulesById), inputs_(std::move(inputs)) {
    if (!inputs_.AccountLevel) throw std::invalid_argument("account");
    if (!inputs_.TalentLevel) throw std::invalid_argument("talent");
    if (!inputs_.IsHeroicModeOpen) throw std::invalid_argument("chapters");
    if (!inputs_.IsDailyRewardsWindowAvailable) throw std::invalid_argument("dailyRewardsStartManager");
  }

  [[nodiscard]] bool IsRulesPassed(const std::string& rulesId) const {
    const auto it = rules_.find(rulesId);
    if (rulesId.empty() || it == rules_.end()) return false;
    const Data::QuestRule& rule = *it->second;
    return rule.IsLevelPassed(inputs_.AccountLevel()) &&
           rule.IsHeroicModePassed(inputs_.IsHeroicModeOpen()) && rule.IsTalentsPassed(inputs_.TalentLevel) &&
           rule.IsDailyRewardsAvailable(inputs_.IsDailyRewardsWindowAvailable());
  }
  [[nodiscard]] int32_t AccountLevel() const { return inputs_.AccountLevel(); }

 private:
  const Data::DailyQuestDataContainer::Table<Data::QuestRule>& rules_;
  RuleInputs inputs_;
};

// The quests of one questNumber, highest questLevel first (equal levels keep definition order).
struct QuestGroup {
  std::vector<std::shared_ptr<const Data::QuestData>> Quests;

  void Sort() {
    std::stable_sort(Quests.begin(), Quests.end(), [](const auto& a, const auto& b) {
      return Data::QuestData::CompareByLevelReversed(*a, *b);
    });
  }
};

class QuestListGenerator {
 public:
  // Groups every quest whose questNumber is 1 to questCount; a number without quests is an empty group.
  QuestListGenerator(int32_t questCount, const RuleChecker* ruleChecker,
                     const Data::DailyQuestDataContainer* data)
      : ruleChecker_(ruleChecker), data_(data) {
    if (ruleChecker_ == nullptr) throw std::invalid_argument("ruleChecker");
    if (data_ == nullptr) throw std::invalid_argument("questsDataById");
    groups_.resize(static_cast<size_t>(std::max(questCount, 0)));
    for (const auto& [id, quest] : data_->Quests) {
      const int32_t index = quest->QuestIndex();
      if (index < 0 || index >= questCount) continue;
      groups_[static_cast<size_t>(index)].Quests.push_back(quest);
    }
    for (auto& group : groups_) group.Sort();
  }

  [[nodiscard]] bool CanActivate(const Data::QuestData& quest) const {
    return ruleChecker_->IsRulesPassed(quest.RulesId) && !quest.TaskId.empty() &&
           data_->TasksData.contains(quest.TaskId);
  }

  // Fills the slots from the front, one quest per group in group order; the slots left over are emptied.
  void GenerateNewQuestsTo(std::vector<std::shared_ptr<DailyQuest>>& slots) const {
    size_t next = 0;
    for (const auto& group : groups_) {
      if (next >= slots.size()) break;
      for (const auto& quest : group.Quests) {
        if (!CanActivate(*quest)) continue;
        slots[next++] = DailyQuest::Create(quest, data_->TasksData.find(quest->TaskId)->second);
        break;
      }
    }
    for (; next < slots.size(); ++next) slots[next].reset();
  }

  // Every quest whose task has the kind, in group order, without the rule check.
  [[nodiscard]] std::vector<std::shared_ptr<DailyQuest>> QuestsOfTaskType(Tasks::TaskType type) const {
    std::vector<std::shared_ptr<DailyQuest>> quests;
    for (const auto& group : groups_) {
      for (const auto& quest : group.Quests) {
        const auto task = data_->TasksData.find(quest->TaskId);
        if (task == data_->TasksData.end() || task->second->TaskType != type) continue;
        quests.push_back(DailyQuest::Create(quest, task->second));
      }
    }
    return quests;
  }

  [[nodiscard]] const std::vector<QuestGroup>& Groups() const { return groups_; }

 private:
  const RuleChecker* ruleChecker_;
  const Data::DailyQuestDataContainer* data_;
  std::vector<QuestGroup> groups_;
};

}  // namespace TW::RH::CoreLogic::DailyQuests
