// The regular login track, open once the start track is over: a 7-day cycle whose days change at the
// definitions' UTC time of day, back to day 1 once a week on the reset weekday. Missed days cost nothing.
#pragma once

#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/DailyRewards/DailyRewardsManagerBase.h"
#include "CoreLogic/DailyRewards/DailyRewardsStates.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::DailyRewards {

class DailyRewardsStartManager;

class DailyRewardsRegularManager final : public DailyRewardsManagerBase<DailyRewardsRegularState> {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.DailyRewards.DailyRewardsRegularManager";
  static constexpr int32_t CycleLength = 7;

  DailyRewardsRegularManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                             std::shared_ptr<const TimeManagement::TimeTool> time,
                             std::shared_ptr<Rewards::RewardsManager> rewards,
                             std::shared_ptr<Items::ItemsManager> items,
                             std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                             std::shared_ptr<const Data::DailyRewardsDataContainer> data,
                             Container::LazyDependency<DailyRewardsStartManager> start);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }
  void Dispose() override {}

  [[nodiscard]] int32_t GetAvailableDayNumber() const override;
  // Applies a due weekly reset first.
  [[nodiscard]] const DayTable& GetAllDays() override;
  [[nodiscard]] int64_t GetLeftTimeToNextReward() const override;
  [[nodiscard]] int64_t GetLeftTimeToReset() const;
  // The start track is over: the first regular day comes at the next day change after now.
  void Activate();

  void Tick(TimeManagement::Timestamp now) override;

  // The next day change after `now` (at or after: a change exactly now counts as the next one).
  [[nodiscard]] static int64_t NextDayChange(int64_t now, int32_t daySeconds);
  // The next weekly reset at or after `now`.
  [[nodiscard]] static int64_t NextReset(int64_t now, int32_t resetDayOfWeek, int32_t daySeconds);

 protected:
  void CreateNewState() override;
  void OnStateLoaded() override;
  void RewardReceived() override;

 private:
  void UpdatePrevNextDay();
  void UpdateNextResetDay();
  void ResetIfNeed();
  [[nodiscard]] bool StartIsOver() const;
  [[nodiscard]] int32_t DaySeconds() const { return data_ ? data_->NextDaySeconds : 0; }

  Container::LazyDependency<DailyRewardsStartManager> start_;
};

}  // namespace TW::RH::CoreLogic::DailyRewards
