// One quest of the day: its saved state, its definition and the task it wraps.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "CoreLogic/DailyQuests/DailyQuestsManagerState.h"
#include "CoreLogic/DailyQuests/Data/DailyQuestData.h"
#include "CoreLogic/Tasks/Task.h"

namespace TW::RH::CoreLogic::DailyQuests {

// What the daily-quest window reads of a quest.
class IDailyQuest {
 public:
  virtual ~IDailyQuest() = default;
  [[nodiscard]] virtual int32_t Index() const = 0;
  [[nodiscard]] virtual bool IsCompleted() const = 0;
  // Derived from the two answers above and not stored, so it turns false as soon as the reward is
  // taken.
  [[nodiscard]] virtual bool IsRewardAvailable() const = 0;
  [[nodiscard]] virtual bool IsRewardTaken() const = 0;
  [[nodiscard]] virtual int64_t RequiredAmount() const = 0;
  [[nodiscard]] virtual int64_t CurrentAmount() const = 0;
  [[nodiscard]] virtual const std::string& Description() const = 0;
  [[nodiscard]] virtual int32_t RewardExperience() const = 0;
  [[nodiscard]] virtual Tasks::TaskType TaskType() const = 0;
};

// Pairs a mutable saved record with definitions that stay const. The record is shared: the manager
// keeps the pointer from State() in its saved list, so a change made here is already in what the
// next save writes.
class DailyQuest final : public IDailyQuest {
 public:
  DailyQuest(std::shared_ptr<DailyQuestState> state, std::shared_ptr<const Data::QuestData> data,
             std::shared_ptr<const Tasks::TaskData> taskData)
      : state_(std::move(state)), data_(std::move(data)), task_(std::move(taskData), state_->TaskState) {}

  [[nodiscard]] const std::string& ID() const { return state_->Id; }
  [[nodiscard]] int32_t Index() const override { return state_->Index; }
  [[nodiscard]] const std::string& Description() const override { return data_->Description; }
  [[nodiscard]] bool IsCompleted() const override { return task_.IsCompleted(); }
  [[nodiscard]] bool IsRewardTaken() const override { return state_->IsRewardTaken; }
  [[nodiscard]] bool IsRewardAvailable() const override { return IsCompleted() && !IsRewardTaken(); }
  // Read from the saved record, not from the definition: a quest given at 20 experience still pays
  // 20 if the definition later says 30.
  [[nodiscard]] int32_t RewardExperience() const override { return state_->Experience; }
  // 0 stands both for a quest still in progress and for one already claimed.
  [[nodiscard]] int32_t AvailableRewardExperience() const {
    return IsRewardAvailable() ? RewardExperience() : 0;
  }
  [[nodiscard]] Tasks::TaskType TaskType() const override { return task_.GetTaskType(); }
  [[nodiscard]] Tasks::Task& Task() { return task_; }
  [[nodiscard]] int64_t CurrentAmount() const override { return task_.CurrentAmount(); }
  [[nodiscard]] int64_t RequiredAmount() const override { return task_.RequiredAmount(); }
  [[nodiscard]] const std::shared_ptr<DailyQuestState>& State() const { return state_; }

  // Marks a complete, untaken quest taken and gives its experience; otherwise gives 0 and false.
  bool TryCompleteQuest(int32_t& experience) {
    // Cleared before the check, so a refused call never leaves the caller's old number in place.
    experience = 0;
    if (!IsRewardAvailable()) return false;
    // Set before the experience is handed out; a second call then fails the check above and yields
    // 0, so a quest pays once.
    state_->IsRewardTaken = true;
    experience = state_->Experience;
    return true;
  }

  // A quest given now: task progress 0, its experience copied.
  [[nodiscard]] static std::shared_ptr<DailyQuest> Create(std::shared_ptr<const Data::QuestData> data,
                                                          std::shared_ptr<const Tasks::TaskData> taskData) {
    auto state = std::make_shared<DailyQuestState>();
    state->Id = data->ID();
    state->Index = data->QuestIndex();
    state->Experience = data->Experience;
    // The task record keeps only the task's id and the amount done. The id lets a later load find
    // the task definition again.
    state->TaskState = std::make_shared<Tasks::TaskState>(Tasks::TaskState{taskData->ID(), 0});
    // Both definitions are moved only here, after the last read of them above.
    return std::make_shared<DailyQuest>(std::move(state), std::move(data), std::move(taskData));
  }

 private:
  // Must stay declared before the task: members are initialised in declaration order, and the
  // task's initialiser reads TaskState through this pointer, which therefore may not be null.
  std::shared_ptr<DailyQuestState> state_;
  std::shared_ptr<const Data::QuestData> data_;
  Tasks::Task task_;
};

}  // namespace TW::RH::CoreLogic::DailyQuests
