// The daily quests: one quest per slot, chosen by the rules at each restart (the definitions' UTC time
// of day), advanced by the task processor, claimed for experience that fills the day's reward bar. A
// player away for days gets one restart when the clock is next read. Claims credit through the rewards
// manager under "daily_quests".
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "CoreLogic/Account/AccountManager.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/DailyQuests/DailyQuest.h"
#include "CoreLogic/DailyQuests/DailyQuestsManagerState.h"
#include "CoreLogic/DailyQuests/Data/DailyQuestDataContainer.h"
#include "CoreLogic/DailyQuests/Events/DailyQuestsEvents.h"
#include "CoreLogic/DailyQuests/Progress/DailyQuestProgress.h"
#include "CoreLogic/DailyQuests/QuestListGenerator.h"
#include "CoreLogic/DailyRewards/IDailyRewardsStartManager.h"
#include "CoreLogic/ITickable.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "CoreLogic/Tasks/TaskProcessor.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::DailyQuests {

class DailyQuestsManager final : public StateManager<DailyQuestsManagerState>,
                                 public ITickable,
                                 public Tasks::ITaskProcessorListener,
                                 public Progress::IDailyQuestProgressListener {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::DailyQuestsManager;
  static constexpr int32_t kSetupOrder = 9899;
  static constexpr int32_t kCoreExecutionPriority = 1;
  static constexpr std::string_view kRewardSource = "daily_quests";

  // `data` must be given. The talents, chapters, account and starting login rewards are looked up when a
  // rule needs them; one that is absent reads as level 0, heroic mode closed, rewards window unavailable.
  DailyQuestsManager(
      std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
      std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
      std::shared_ptr<const TimeManagement::TimeTool> time, std::shared_ptr<Rewards::RewardsManager> rewards,
      std::shared_ptr<const Data::DailyQuestDataContainer> data,
      Container::LazyDependency<Talents::TalentManager> talent,
      Container::LazyDependency<Chapters::ChaptersManager> chapters,
      Container::LazyDependency<Account::AccountManager> account,
      Container::LazyDependency<DailyRewards::IDailyRewardsStartManager> dailyRewardsStartManager);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // The slots in order; an empty slot is null.
  [[nodiscard]] std::vector<const IDailyQuest*> Quests() const;
  [[nodiscard]] const std::vector<std::shared_ptr<Progress::ProgressReward>>& Rewards() const {
    return progress_->Rewards();
  }
  [[nodiscard]] TimeManagement::Timestamp NextRestartDate() const {
    return TimeManagement::Timestamp(state_->NextRestartDate);
  }
  [[nodiscard]] bool HasNotTakenExperienceForQuests() const;
  [[nodiscard]] bool HasNotCollectedProgressReward() const;
  [[nodiscard]] int32_t CurrentExperience() const { return progress_->Experience(); }
  [[nodiscard]] int32_t MaxExperience() const { return progress_->MaxExperience(); }
  [[nodiscard]] const DailyQuestsManagerState& State() const { return *state_; }

  // Advances the OpenGame tasks by one.
  void OnGameOpened() { processor_->OnGameOpened(); }
  // Claims a complete quest of this manager's slots; anything else is ignored.
  void TakeQuestReward(const IDailyQuest& quest);
  // Collects an opened reward of the bar and credits it; false and no items otherwise.
  bool TryTakeProgressReward(const Progress::IProgressReward& reward,
                             std::shared_ptr<Rewards::RewardItems>& rewardItems);

  void Tick(TimeManagement::Timestamp now) override;

  void OnTaskCompleted(Tasks::Task& task) override;
  void OnTasksHasChanges() override { Save(false); }
  void OnRewardIsReadyForCollect(const Progress::IProgressReward& reward) override;
  void OnUnlockNewQuest(const Events::UnlockNewQuestEvent& e);

  void Dispose() override;

 protected:
  void CreateNewState() override { state_ = std::make_shared<DailyQuestsManagerState>(); }
  void OnStateLoaded() override;

 private:
  // Restarts the quest day when its restart moment is before now; true when it did.
  bool TryToStartNewQuests(TimeManagement::Timestamp now);
  [[nodiscard]] int32_t AccountLevel() const;
  [[nodiscard]] int32_t QuestCount() const { return std::max(data_->Common.DailyQuestCount, 0); }

  std::shared_ptr<const TimeManagement::TimeTool> time_;
  std::shared_ptr<Rewards::RewardsManager> rewards_;
  std::shared_ptr<const Data::DailyQuestDataContainer> data_;
  Container::LazyDependency<Talents::TalentManager> talent_;
  Container::LazyDependency<Chapters::ChaptersManager> chapters_;
  Container::LazyDependency<Account::AccountManager> account_;
  Container::LazyDependency<DailyRewards::IDailyRewardsStartManager> dailyRewardsStart_;

  std::vector<std::shared_ptr<DailyQuest>> _quests;
  std::unique_ptr<Tasks::TaskProcessor> processor_;
  std::unique_ptr<RuleChecker> ruleChecker_;
  std::unique_ptr<QuestListGenerator> generator_;
  std::unique_ptr<Progress::DailyQuestProgress> progress_;
};

}  // namespace TW::RH::CoreLogic::DailyQuests
