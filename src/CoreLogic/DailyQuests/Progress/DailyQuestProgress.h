// The day's reward bar: claimed quest experience fills it and opens the rewards whose thresholds it
// reaches; each opened reward is collected once. Which variant of a threshold the bar holds depends on
// the account level when the bar is generated.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/DailyQuests/Progress/ProgressRewardData.h"
#include "CoreLogic/Rewards/RewardItems.h"

namespace TW::RH::CoreLogic::Items {
class ItemsManager;
}

namespace TW::RH::CoreLogic::DailyQuests::Progress {

enum class RewardStatus : uint8_t { Closed = 0, Opened = 1, Collected = 2 };

struct ProgressRewardState {
  std::string Id;
  RewardStatus Status = RewardStatus::Closed;

  // Keys: CoreLogic/DailyQuests/DailyQuestsFields.cpp
  static const Json::Fields<ProgressRewardState>& JsonFields();
};

struct DailyQuestProgressState {
  int32_t Experience = 0;
  std::vector<std::shared_ptr<ProgressRewardState>> RewardStates;

  // Keys: CoreLogic/DailyQuests/DailyQuestsFields.cpp
  static const Json::Fields<DailyQuestProgressState>& JsonFields();
};

class IProgressReward {
 public:
  virtual ~IProgressReward() = default;
  [[nodiscard]] virtual RewardStatus Status() const = 0;
  [[nodiscard]] virtual int32_t RequiredExperience() const = 0;
};

class ProgressReward final : public IProgressReward {
 public:
  // A new Closed reward of the data.
  explicit ProgressReward(std::shared_ptr<const ProgressRewardData> data);
  // Both must be given (std::invalid_argument naming "state" or "data").
  ProgressReward(std::shared_ptr<ProgressRewardState> state, std::shared_ptr<const ProgressRewardData> data);

  [[nodiscard]] RewardStatus Status() const override { return state_->Status; }
  [[nodiscard]] int32_t RequiredExperience() const override { return data_->Experience; }
  [[nodiscard]] const ProgressRewardData& Data() const { return *data_; }
  [[nodiscard]] const std::shared_ptr<ProgressRewardState>& State() const { return state_; }

  // A Closed reward opens once the experience reaches its threshold; true when it opened now.
  bool OnExperienceCollected(int32_t experience);
  void SetStatus(RewardStatus status) { state_->Status = status; }

  [[nodiscard]] static bool SortByExperience(const ProgressReward& a, const ProgressReward& b) {
    return a.RequiredExperience() < b.RequiredExperience();
  }

 private:
  std::shared_ptr<ProgressRewardState> state_;
  std::shared_ptr<const ProgressRewardData> data_;
};

class IDailyQuestProgressListener {
 public:
  virtual ~IDailyQuestProgressListener() = default;
  virtual void OnRewardIsReadyForCollect(const IProgressReward& reward) = 0;
};

// The variants of one threshold, highest rewardLevel first.
struct RewardDataGroup {
  int32_t Experience = 0;
  std::vector<std::shared_ptr<const ProgressRewardData>> Variants;

  // The first variant that admits the level, or none.
  [[nodiscard]] std::shared_ptr<const ProgressRewardData> TakeRewardData(int32_t level) const;
};

class DailyQuestProgress {
 public:
  using RewardTable = OrderedMap<std::string, std::shared_ptr<const ProgressRewardData>>;

  // `state` and `itemsManager` must be given (std::invalid_argument naming them); `listener` may be null.
  // The saved rewards whose id is empty or unknown are left out of the bar (they stay in the saved list).
  DailyQuestProgress(std::shared_ptr<DailyQuestProgressState> state, const RewardTable& rewardsData,
                     IDailyQuestProgressListener* listener,
                     std::shared_ptr<const Items::ItemsManager> itemsManager);

  [[nodiscard]] const std::vector<std::shared_ptr<ProgressReward>>& Rewards() const { return rewards_; }
  [[nodiscard]] int32_t Experience() const { return state_->Experience; }
  [[nodiscard]] int32_t MaxExperience() const { return maxExperience_; }
  // Position of the reward in Rewards, or -1 when it is not one of this bar's.
  [[nodiscard]] int32_t IndexOf(const IProgressReward& reward) const;

  // Adds the experience (no cap) and opens, in order, every Closed reward it reaches, telling the listener.
  void AddExperience(int32_t experience);
  // Builds the items of an Opened reward of this bar and marks it Collected; false and no items otherwise.
  bool TryGenerateRewardItems(const IProgressReward& reward, std::shared_ptr<Rewards::RewardItems>& items);
  // Replaces the rewards with one variant per threshold for the account level.
  void GenerateNewRewards(int32_t level);
  void ResetAndRegenerate(int32_t level) {
    state_->Experience = 0;
    GenerateNewRewards(level);
  }

 private:
  void SortRewards();

  std::vector<RewardDataGroup> groups_;
  std::shared_ptr<DailyQuestProgressState> state_;
  IDailyQuestProgressListener* listener_;
  std::shared_ptr<const Items::ItemsManager> itemsManager_;
  std::vector<std::shared_ptr<ProgressReward>> rewards_;
  int32_t maxExperience_ = 0;
};

}  // namespace TW::RH::CoreLogic::DailyQuests::Progress
