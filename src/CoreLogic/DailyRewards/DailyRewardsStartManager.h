// The start login track: 14 fixed day rewards, each claimable 24 hours after the previous claim. The 14th
// claim closes it for good and opens the regular track.
#pragma once

#include "CoreLogic/Analytics/IAnalyticsManager.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/DailyRewards/DailyRewardsManagerBase.h"
#include "CoreLogic/DailyRewards/DailyRewardsStates.h"
#include "CoreLogic/DailyRewards/IDailyRewardsStartManager.h"

namespace TW::RH::CoreLogic::DailyRewards {

class DailyRewardsRegularManager;

class DailyRewardsStartManager final : public DailyRewardsManagerBase<DailyRewardsStartState>,
                                       public IDailyRewardsStartManager {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.DailyRewards.DailyRewardsStartManager";
  // Lowest analytics run number at which the window may be shown.
  static constexpr int32_t MinRunNumber = 1;
  // Number of claims on the track. NextDayNumber runs from 1 to 14 while it is open and stays at
  // 15 afterwards.
  static constexpr int32_t CycleLenght = 14;

  // Without the analytics manager the run number reads 0 (the window is not available).
  DailyRewardsStartManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                           std::shared_ptr<const TimeManagement::TimeTool> time,
                           std::shared_ptr<Rewards::RewardsManager> rewards,
                           std::shared_ptr<Items::ItemsManager> items,
                           std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                           std::shared_ptr<const Data::DailyRewardsDataContainer> data,
                           std::shared_ptr<DailyRewardsRegularManager> regular,
                           Container::LazyDependency<Analytics::IAnalyticsManager> analytics);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }
  void Dispose() override {}

  // Returns the day to claim, or -1 while the interval since the last claim is still running.
  [[nodiscard]] int32_t GetAvailableDayNumber() const override;
  // In milliseconds; 0 when a day can be claimed now.
  [[nodiscard]] int64_t GetLeftTimeToNextReward() const override;
  [[nodiscard]] bool IsWindowAvailable() const override;
  // Reads state_, so it needs a created or loaded state. The regular manager bases its own
  // availability on this answer.
  [[nodiscard]] bool StartRewardsAreOver() const { return state_->NextDayNumber > CycleLenght; }

  // Does nothing once the track is over; the time is read from Now(), not from the argument.
  void Tick(TimeManagement::Timestamp now) override;

 protected:
  void OnSetup() override;
  void CreateNewState() override { state_ = std::make_shared<DailyRewardsStartState>(); }
  void RewardReceived() override;

 private:
  // May be null; the last claim then still pushes the open-regular event but activates nothing.
  std::shared_ptr<DailyRewardsRegularManager> regular_;
  Container::LazyDependency<Analytics::IAnalyticsManager> analytics_;
  // Counted from the moment of the claim, not from midnight: a claim at 18:00 opens the next day
  // at 18:00.
  static constexpr int64_t _rewardInterval = kDayMilliseconds;
};

}  // namespace TW::RH::CoreLogic::DailyRewards
