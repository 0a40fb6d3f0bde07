// The base of the two login reward tracks: one reward per claimable day, credited with the source
// "daily_rewards", then the track moves on and DailyRewardReceivedEvent tells the size of the track's table
// and the day paid. "Now" is the game clock; every date part is taken in UTC.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CoreLogic/DailyRewards/Data/DailyRewardsDataContainer.h"
#include "CoreLogic/DailyRewards/Events/DailyRewardsEvents.h"
#include "CoreLogic/Defaults/ConstDefaults.h"
#include "CoreLogic/ITickable.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::DailyRewards {

template <class State>
class DailyRewardsManagerBase : public StateManager<State>, public ITickable {
 public:
  using DayTable = std::map<int32_t, std::shared_ptr<Rewards::RewardItems>>;
  static constexpr int32_t kCoreExecutionPriority = 3;
  static constexpr int64_t kDayMilliseconds = 86400000;

  // `data` may be none: both tracks then have no days.
  DailyRewardsManagerBase(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                          std::shared_ptr<const TimeManagement::TimeTool> time,
                          std::shared_ptr<Rewards::RewardsManager> rewards,
                          std::shared_ptr<Items::ItemsManager> items,
                          std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                          std::shared_ptr<const Data::DailyRewardsDataContainer> data)
      : StateManager<State>(std::move(state), std::move(log), std::move(eventManager)),
        time_(std::move(time)),
        rewards_(std::move(rewards)),
        items_(std::move(items)),
        data_(std::move(data)) {}

  // Claims today's reward: false and no items when no day is claimable (or the table lacks it).
  bool TryGetTodayReward(std::shared_ptr<Rewards::RewardItems>& rewardItems) {
    rewardItems = nullptr;
    const int32_t day = GetAvailableDayNumber();
    const auto& days = GetAllDays();
    const auto it = days.find(day);
    if (day == -1 || it == days.end() || !it->second) return false;
    if (rewards_)
      rewards_->ApplyReward(*it->second,
                            std::string(Defaults::ConstDefaults::Analytics::RewardSources::DailyRewards));
    RewardReceived();
    this->PushEvent(Events::DailyRewardReceivedEvent{static_cast<int32_t>(GetAllDays().size()), day});
    rewardItems = it->second;
    return true;
  }

  // The claimable day number, or -1.
  [[nodiscard]] virtual int32_t GetAvailableDayNumber() const { return -1; }
  [[nodiscard]] int32_t GetNextAvailableDayNumber() const { return this->state_->NextDayNumber; }
  [[nodiscard]] virtual const DayTable& GetAllDays() { return rewardByDayNumber_; }
  // Milliseconds until the next day is claimable; 0 while one is.
  [[nodiscard]] virtual int64_t GetLeftTimeToNextReward() const { return 0; }
  [[nodiscard]] const State& Record() const { return *this->state_; }

 protected:
  // The track moved on: the base stamps the claim and saves.
  virtual void RewardReceived() {
    this->state_->LastGettingRewardTime = Now();
    this->Save(true);
  }

  [[nodiscard]] TimeManagement::Timestamp Now() const {
    return time_ ? time_->GetTimestamp() : TimeManagement::Timestamp();
  }

  void FillDays(const std::vector<Data::DailyRewardsDaysData>& rows) {
    rewardByDayNumber_.clear();
    for (const auto& row : rows)
      rewardByDayNumber_[row.DayNumber] = items_
                                              ? Rewards::RewardItems::CreateRewardItems(*items_, row.Rewards)
                                              : std::make_shared<Rewards::RewardItems>();
  }

  std::shared_ptr<const TimeManagement::TimeTool> time_;
  std::shared_ptr<Rewards::RewardsManager> rewards_;
  std::shared_ptr<Items::ItemsManager> items_;
  std::shared_ptr<const Data::DailyRewardsDataContainer> data_;
  DayTable rewardByDayNumber_;
  bool eventPushed_ = false;
};

}  // namespace TW::RH::CoreLogic::DailyRewards
