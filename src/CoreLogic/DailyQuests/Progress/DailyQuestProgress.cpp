/*
 * Runs the reward bar on top of its saved state. The constructor groups the reward definitions by
 * threshold and pairs each known saved reward with its definition. AddExperience then moves
 * rewards from Closed to Opened, and TryGenerateRewardItems from Opened to Collected. Each reward
 * shares its state object with the saved list, so a status change reaches the saved record without
 * a copy step.
 */
#include "CoreLogic/DailyQuests/Progress/DailyQuestProgress.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "CoreLogic/Items/ItemsManager.h"

namespace TW::RH::CoreLogic::DailyQuests::Progress {

// Null data gets an empty state here, so that the constructor delegated to can throw for "data"
// instead of the ID being read through a null pointer.
ProgressReward::ProgressReward(std::shared_ptr<const ProgressRewardData> data)
    : ProgressReward(
          data ? std::make_shared<ProgressRewardState>(ProgressRewardState{data->ID(), RewardStatus::Closed})
               : std::make_shared<ProgressRewardState>(),
          data) {}

ProgressReward::ProgressReward(std::shared_ptr<ProgressRewardState> state,
                               std::shared_ptr<const ProgressRewardData> data)
    : state_(std::move(state)), data_(std::move(data)) {
  if (!state_) throw std::invalid_argument("state");
  if (!data_) throw std::invalid_argument("data");
}

bool ProgressReward::OnExperienceCollected(int32_t experience) {
  // The threshold is inclusive: 50 experience opens a reward that needs 50. Opened and Collected
  // rewards stop here, so further experience never reopens them.
  if (state_->Status != RewardStatus::Closed || experience < data_->Experience) return false;
  state_->Status = RewardStatus::Opened;
  return true;
}

std::shared_ptr<const ProgressRewardData> RewardDataGroup::TakeRewardData(int32_t level) const {
  // Relies on the constructor's descending sort. With a _rewardLevel 2 variant from level 10 and
  // an unbounded _rewardLevel 1 variant, level 12 gets the first and level 5 the second.
  for (const auto& variant : Variants) {
    if (variant->IsValidLevelForReward(level)) return variant;
  }
  return nullptr;
}

DailyQuestProgress::DailyQuestProgress(std::shared_ptr<DailyQuestProgressState> state,
                                       const RewardTable& rewardsData, IDailyQuestProgressListener* listener,
                                       std::shared_ptr<const Items::ItemsManager> itemsManager)
    : state_(std::move(state)), listener_(listener), itemsManager_(std::move(itemsManager)) {
  if (!state_) throw std::invalid_argument("state");
  if (!itemsManager_) throw std::invalid_argument("itemsManager");
  for (const auto& entry : rewardsData) {
    const auto& data = entry.second;
    auto group = std::find_if(groups_.begin(), groups_.end(),
                              [&](const RewardDataGroup& g) { return g.Experience == data->Experience; });
    // Insertion may move the vector's storage, so the iterator is taken from insert's result.
    if (group == groups_.end()) group = groups_.insert(groups_.end(), RewardDataGroup{data->Experience, {}});
    group->Variants.push_back(data);
  }
  for (auto& group : groups_) {
    std::stable_sort(group.Variants.begin(), group.Variants.end(), [](const auto& a, const auto& b) {
      return ProgressRewardData::SortByLevelDescending(*a, *b);
    });
  }
  for (const auto& saved : state_->RewardStates) {
    if (!saved || saved->Id.empty()) continue;
    const auto data = rewardsData.find(saved->Id);
    if (data == rewardsData.end()) continue;
    rewards_.push_back(std::make_shared<ProgressReward>(saved, data->second));
  }
  SortRewards();
}

void DailyQuestProgress::SortRewards() {
  std::stable_sort(rewards_.begin(), rewards_.end(),
                   [](const auto& a, const auto& b) { return ProgressReward::SortByExperience(*a, *b); });
  // The sort is ascending, so the last reward has the highest threshold; an empty bar gives 0.
  maxExperience_ = rewards_.empty() ? 0 : rewards_.back()->RequiredExperience();
}

int32_t DailyQuestProgress::IndexOf(const IProgressReward& reward) const {
  for (size_t i = 0; i < rewards_.size(); ++i) {
    // Compares addresses, not contents: a reward kept from before GenerateNewRewards is not found.
    if (rewards_[i].get() == &reward) return static_cast<int32_t>(i);
  }
  return -1;
}

void DailyQuestProgress::AddExperience(int32_t experience) {
  // Summed in 64 bits so the addition cannot overflow before the clamp; 2147483640 plus 10 is
  // stored as 2147483647.
  const int64_t total = static_cast<int64_t>(state_->Experience) + experience;
  state_->Experience = static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
  // Ascending thresholds give the listener its order: going from 30 to 65 opens 40, then 60. The
  // listener is called while rewards_ is being iterated, so it must not regenerate the bar.
  for (const auto& reward : rewards_) {
    if (reward->OnExperienceCollected(state_->Experience) && listener_ != nullptr)
      listener_->OnRewardIsReadyForCollect(*reward);
  }
}

bool DailyQuestProgress::TryGenerateRewardItems(const IProgressReward& reward,
                                                std::shared_ptr<Rewards::RewardItems>& items) {
  items.reset();
  const int32_t index = IndexOf(reward);
  if (index < 0) return false;
  auto& own = *rewards_[static_cast<size_t>(index)];
  if (own.Status() != RewardStatus::Opened) return false;
  items = Rewards::RewardItems::CreateRewardItems(*itemsManager_, own.Data().Reward);
  // Marked only after the items are built, so an exception while building them leaves the reward
  // Opened and still collectable.
  own.SetStatus(RewardStatus::Collected);
  return true;
}

void DailyQuestProgress::GenerateNewRewards(int32_t level) {
  rewards_.clear();
  state_->RewardStates.clear();
  for (const auto& group : groups_) {
    const auto data = group.TakeRewardData(level);
    if (!data) continue;
    auto reward = std::make_shared<ProgressReward>(data);
    // The saved list and the bar hold the same state object. The saved list keeps group order;
    // only rewards_ is sorted afterwards.
    state_->RewardStates.push_back(reward->State());
    rewards_.push_back(std::move(reward));
  }
  SortRewards();
}

}  // namespace TW::RH::CoreLogic::DailyQuests::Progress
