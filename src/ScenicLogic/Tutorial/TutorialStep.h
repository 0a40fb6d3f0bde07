// A loaded tutorial step: its record, whether it is completed, its run-time actions and its start and
// completion conditions (absent records left out). A condition list holds when every condition holds,
// tested in order up to the first that does not; an empty list holds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ScenicLogic/Tutorial/TutorialActions.h"
#include "ScenicLogic/Tutorial/TutorialConditions.h"
#include "ScenicLogic/Tutorial/TutorialData.h"

namespace TW::RH::ScenicLogic::Tutorial {

class ITutorialStep {
 public:
  virtual ~ITutorialStep() = default;
  [[nodiscard]] virtual const std::string& StepName() const = 0;
  [[nodiscard]] virtual bool Save() const = 0;
  [[nodiscard]] virtual const std::vector<std::string>& StepsToBreak() const = 0;
  [[nodiscard]] virtual bool IsCompleted() const = 0;
  [[nodiscard]] virtual const std::vector<std::unique_ptr<IActionBase>>& ActivatedAction() const = 0;
  virtual void OnCompleted() = 0;
  virtual void OnBreak() = 0;
  [[nodiscard]] virtual bool CheckActivatedCondition() const = 0;
  [[nodiscard]] virtual bool CheckCompletedCondition() const = 0;
};

class TutorialStep final : public ITutorialStep {
 public:
  // Builds the actions, then the start conditions, then the completion conditions; throws
  // TutorialConfigError for an entry of a foreign kind. `manager` and `facts` must outlive the step.
  TutorialStep(std::shared_ptr<const StepData> data, bool completed, const TutorialManager& manager,
               const TutorialFacts& facts);

  [[nodiscard]] const std::string& StepName() const override { return data_->stepName; }
  [[nodiscard]] bool Save() const override { return data_->save; }
  [[nodiscard]] const std::vector<std::string>& StepsToBreak() const override { return data_->stepsToBreak; }
  [[nodiscard]] bool IsCompleted() const override { return isCompleted_; }
  [[nodiscard]] const std::vector<std::unique_ptr<IActionBase>>& ActivatedAction() const override {
    return activatedAction_;
  }
  void OnCompleted() override { isCompleted_ = true; }
  void OnBreak() override { isCompleted_ = false; }
  [[nodiscard]] bool CheckActivatedCondition() const override { return AllHold(activatedConditions_); }
  [[nodiscard]] bool CheckCompletedCondition() const override { return AllHold(completedConditions_); }

 private:
  [[nodiscard]] static bool AllHold(const std::vector<std::unique_ptr<IConditionBase>>& conditions);

  std::shared_ptr<const StepData> data_;
  bool isCompleted_;
  std::vector<std::unique_ptr<IActionBase>> activatedAction_;
  std::vector<std::unique_ptr<IConditionBase>> activatedConditions_;
  std::vector<std::unique_ptr<IConditionBase>> completedConditions_;
};

}  // namespace TW::RH::ScenicLogic::Tutorial
