/*
 * Turns a step's record into run-time actions and conditions once, at construction; the later
 * condition checks walk those lists and never go back to the record.
 */
#include "ScenicLogic/Tutorial/TutorialStep.h"

namespace TW::RH::ScenicLogic::Tutorial {

TutorialStep::TutorialStep(std::shared_ptr<const StepData> data, bool completed,
                           const TutorialManager& manager, const TutorialFacts& facts)
    : data_(std::move(data)), isCompleted_(completed) {
  // Reads `data_`, since the parameter `data` was moved from in the initialiser list and is null
  // by now.
  for (const auto& entry : data_->activatedActions)
    if (auto action = CreateAction(entry)) activatedAction_.push_back(std::move(action));
  for (const auto& entry : data_->activatedConditions)
    if (auto condition = CreateCondition(entry, manager, facts))
      activatedConditions_.push_back(std::move(condition));
  for (const auto& entry : data_->completedConditions)
    if (auto condition = CreateCondition(entry, manager, facts))
      completedConditions_.push_back(std::move(condition));
}

bool TutorialStep::AllHold(const std::vector<std::unique_ptr<IConditionBase>>& conditions) {
  for (const auto& condition : conditions)
    if (!condition->CheckCondition()) return false;
  return true;
}

}  // namespace TW::RH::ScenicLogic::Tutorial
