/*
 * Decides which login reward day can be claimed now, on a start track paced by the time since the
 * last claim and a regular track paced by UTC day boundaries. The last start claim calls Activate
 * on the regular manager, which in turn asks the start manager, through a lazy dependency, whether
 * it is over. Tick drives both: eventPushed_ lets one new-day event out per available day and is
 * cleared once nothing is claimable. Day numbers are one-based, and -1 means nothing to claim.
 */
#include "CoreLogic/DailyRewards/DailyRewardsRegularManager.h"
#include "CoreLogic/DailyRewards/DailyRewardsStartManager.h"

#include <algorithm>

namespace TW::RH::CoreLogic::DailyRewards {

namespace {
constexpr int64_t kDay = 86400000;
// Rounds towards negative infinity, so times before 1970 fall in the right day: -1 / kDay is 0 in
// C++, but the result here is -1.
int64_t FloorDiv(int64_t a, int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
}  // namespace

// ---- start track ----------------------------------------------------------------------------------------

DailyRewardsStartManager::DailyRewardsStartManager(
    std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
    std::shared_ptr<const TimeManagement::TimeTool> time, std::shared_ptr<Rewards::RewardsManager> rewards,
    std::shared_ptr<Items::ItemsManager> items, std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
    std::shared_ptr<const Data::DailyRewardsDataContainer> data,
    std::shared_ptr<DailyRewardsRegularManager> regular,
    Container::LazyDependency<Analytics::IAnalyticsManager> analytics)
    : DailyRewardsManagerBase(std::move(state), std::move(log), std::move(time), std::move(rewards),
                              std::move(items), std::move(eventManager), std::move(data)),
      regular_(std::move(regular)),
      analytics_(std::move(analytics)) {}

void DailyRewardsStartManager::OnSetup() {
  if (data_) FillDays(data_->StartDays);
}

int32_t DailyRewardsStartManager::GetAvailableDayNumber() const {
  return Now().value - state_->LastGettingRewardTime.value >= _rewardInterval ? state_->NextDayNumber : -1;
}

int64_t DailyRewardsStartManager::GetLeftTimeToNextReward() const {
  if (GetAvailableDayNumber() != -1) return 0;
  return _rewardInterval - (Now().value - state_->LastGettingRewardTime.value);
}

bool DailyRewardsStartManager::IsWindowAvailable() const {
  const auto analytics = analytics_.Value();
  return analytics && analytics->RunNumber() >= MinRunNumber;
}

void DailyRewardsStartManager::RewardReceived() {
  // Claiming day 14 makes this 15, which is above CycleLenght, so the early return is skipped and
  // the regular track opens.
  ++state_->NextDayNumber;
  if (state_->NextDayNumber <= CycleLenght) {
    state_->LastGettingRewardTime = Now();
    Save(true);
    return;
  }
  // Activated before the event is pushed, so the regular track's claim time is already set by
  // then.
  if (regular_) regular_->Activate();
  PushEvent(Events::DailyRewardsOpenRegularEvent{});
}

void DailyRewardsStartManager::Tick(TimeManagement::Timestamp /*now*/) {
  if (StartRewardsAreOver()) return;
  if (GetAvailableDayNumber() == -1) {
    eventPushed_ = false;
  } else if (!eventPushed_) {
    PushEvent(Events::DailyRewardsNewDayEvent{});
    eventPushed_ = true;
  }
}

// ---- regular track --------------------------------------------------------------------------------------

DailyRewardsRegularManager::DailyRewardsRegularManager(
    std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
    std::shared_ptr<const TimeManagement::TimeTool> time, std::shared_ptr<Rewards::RewardsManager> rewards,
    std::shared_ptr<Items::ItemsManager> items, std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
    std::shared_ptr<const Data::DailyRewardsDataContainer> data,
    Container::LazyDependency<DailyRewardsStartManager> start)
    : DailyRewardsManagerBase(std::move(state), std::move(log), std::move(time), std::move(rewards),
                              std::move(items), std::move(eventManager), std::move(data)),
      start_(std::move(start)) {}

int64_t DailyRewardsRegularManager::NextDayChange(int64_t now, int32_t daySeconds) {
  // With daySeconds 3600 and now at 02:00, today's change at 01:00 has passed, so the result is
  // 01:00 tomorrow.
  int64_t change = FloorDiv(now, kDay) * kDay + int64_t{daySeconds} * 1000;
  if (change < now) change += kDay;
  return change;
}

int64_t DailyRewardsRegularManager::NextReset(int64_t now, int32_t resetDayOfWeek, int32_t daySeconds) {
  const int64_t days = FloorDiv(now, kDay);
  // 1970-01-01 was a Thursday (4).
  const int64_t weekday = ((days + 4) % 7 + 7) % 7;
  // The double modulo keeps the result in 0 to 6: from Thursday (4) to Monday (1), -3 becomes 4
  // days ahead.
  const int64_t ahead = ((resetDayOfWeek - weekday) % 7 + 7) % 7;
  int64_t reset = (days + ahead) * kDay + int64_t{daySeconds} * 1000;
  // Reached when today is the reset weekday but its time has passed.
  if (reset < now) reset += 7 * kDay;
  return reset;
}

void DailyRewardsRegularManager::CreateNewState() {
  // The state must exist first, because UpdateNextResetDay writes the first reset time into it and
  // saves.
  state_ = std::make_shared<DailyRewardsRegularState>();
  UpdateNextResetDay();
}

void DailyRewardsRegularManager::OnStateLoaded() {
  if (data_) FillDays(data_->RegularDays);
  // Boundaries are recomputed from the clock and the definitions, so the loaded ones are not
  // relied on.
  UpdatePrevNextDay();
  ResetIfNeed();
}

void DailyRewardsRegularManager::UpdatePrevNextDay() {
  const int64_t next = NextDayChange(Now().value, DaySeconds());
  state_->NextRewardDay = TimeManagement::Timestamp(next);
  state_->CurrentRewardDay = TimeManagement::Timestamp(next - kDay);
}

void DailyRewardsRegularManager::UpdateNextResetDay() {
  state_->NextResetDay = TimeManagement::Timestamp(
      NextReset(Now().value, data_ ? data_->Common.ResetDayOfWeek : 1, DaySeconds()));
  Save(true);
}

void DailyRewardsRegularManager::ResetIfNeed() {
  // Strictly later, because NextReset can return now itself; with >= the reset would repeat within
  // that millisecond.
  if (Now().value <= state_->NextResetDay.value) return;
  // Computed from now, so several missed weeks cause a single reset. The claim time is left alone,
  // so a reset gives no second claim on the same day.
  UpdateNextResetDay();
  state_->NextDayNumber = 1;
  Save(true);
  PushEvent(Events::DailyRewardsResetEvent{});
}

int32_t DailyRewardsRegularManager::GetAvailableDayNumber() const {
  // Nothing is claimable here while the start track runs, whoever asks.
  if (!StartIsOver()) return -1;
  // With midnight changes, a claim on Monday at 10:00 is later than Monday's boundary and blocks
  // the day; once Tuesday's boundary becomes current, the claim is older and the day opens.
  return state_->LastGettingRewardTime.value <= state_->CurrentRewardDay.value ? state_->NextDayNumber : -1;
}

const DailyRewardsRegularManager::DayTable& DailyRewardsRegularManager::GetAllDays() {
  ResetIfNeed();
  return rewardByDayNumber_;
}

int64_t DailyRewardsRegularManager::GetLeftTimeToNextReward() const {
  if (GetAvailableDayNumber() != -1) return 0;
  // The day boundary is moved on by the tick; until then a passed one reads as no time left.
  return std::max<int64_t>(state_->NextRewardDay.value - Now().value, 0);
}

int64_t DailyRewardsRegularManager::GetLeftTimeToReset() const {
  // Negative between a passed reset time and the next ResetIfNeed.
  return state_->NextResetDay.value - Now().value;
}

void DailyRewardsRegularManager::Activate() {
  // After a refresh CurrentRewardDay lies before now, so this stamp counts as today's claim.
  state_->LastGettingRewardTime = Now();
  Save(true);
}

void DailyRewardsRegularManager::RewardReceived() {
  ++state_->NextDayNumber;
  if (state_->NextDayNumber > CycleLength) state_->NextDayNumber = 1;
  // Tick leaves the boundaries alone while a day is claimable, so after skipped days they are
  // stale and the countdown would read 0.
  UpdatePrevNextDay();
  DailyRewardsManagerBase::RewardReceived();
}

bool DailyRewardsRegularManager::StartIsOver() const {
  const auto start = start_.Value();
  return !start || start->StartRewardsAreOver();
}

void DailyRewardsRegularManager::Tick(TimeManagement::Timestamp /*now*/) {
  if (!StartIsOver()) return;
  if (GetAvailableDayNumber() == -1) {
    UpdatePrevNextDay();
    eventPushed_ = false;
  } else if (!eventPushed_) {
    // Applied before the event, so the announced day is already day 1 when a reset is due.
    ResetIfNeed();
    PushEvent(Events::DailyRewardsNewDayEvent{});
    eventPushed_ = true;
  }
  ResetIfNeed();
}

}  // namespace TW::RH::CoreLogic::DailyRewards
