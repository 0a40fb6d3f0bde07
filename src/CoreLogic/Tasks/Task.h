// One task: its definition joined with its progress, which lives in the owner's saved record.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "CoreLogic/Tasks/TaskData.h"

namespace TW::RH::CoreLogic::Tasks {

class Task {
 public:
  // Both must be given (std::invalid_argument naming "taskData" or "taskState"); the state takes the
  // data's id.
  Task(std::shared_ptr<const TaskData> taskData, std::shared_ptr<TaskState> taskState)
      : data_(std::move(taskData)), state_(std::move(taskState)) {
    if (!data_) throw std::invalid_argument("taskData");
    if (!state_) throw std::invalid_argument("taskState");
    state_->Id = data_->ID();
  }

  [[nodiscard]] TaskType GetTaskType() const { return data_->TaskType; }
  [[nodiscard]] int64_t CurrentAmount() const { return state_->Amount; }
  [[nodiscard]] int64_t RequiredAmount() const { return data_->Amount; }
  [[nodiscard]] bool IsCompleted() const { return state_->Amount >= data_->Amount; }
  [[nodiscard]] const TaskData& Data() const { return *data_; }

  // Amount = clamp(Amount + amount, 0, required), without overflow.
  void IncreaseAmount(int64_t amount) {
    const int64_t required = std::max<int64_t>(data_->Amount, 0);
    int64_t next = 0;
    if (__builtin_add_overflow(state_->Amount, amount, &next)) next = amount > 0 ? required : 0;
    state_->Amount = std::clamp<int64_t>(next, 0, required);
  }
  // An equal text in the parameter list (ordinal comparison).
  [[nodiscard]] bool ContainsParameter(std::string_view parameter) const {
    return std::find(data_->Parameters.begin(), data_->Parameters.end(), parameter) !=
           data_->Parameters.end();
  }

 private:
  std::shared_ptr<const TaskData> data_;
  std::shared_ptr<TaskState> state_;
};

}  // namespace TW::RH::CoreLogic::Tasks
