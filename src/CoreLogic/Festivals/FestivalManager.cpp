/*
 * Runs the festival: Tick compares the local clock with the defined dates and opens or closes the
 * event, while the other methods serve challenges, exchange offers and milestones from the saved
 * state. Definitions give the offers, costs and thresholds, and the state keeps the remaining
 * counts, progress and statuses by the same ids. Spending and rewards go through the currency and
 * rewards managers. OnSetup must run before exchanges, because the count of an offer is lowered by
 * the handler it subscribes. OnStateLoaded must fill in missing entries before the state is used.
 */
#include "CoreLogic/Festivals/FestivalManager.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "CoreLogic/PlayerStatistics/StatisticsManager.h"
#include "CoreLogic/RecurringInGameEvents/RecurringEventsManager.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/TimeManagement/LocalClock.h"

namespace TW::RH::CoreLogic::Festivals {

// Missing definitions are replaced by an empty container, so data_ is never null and the methods
// use it unchecked. Such a container has no parsed dates, which keeps both activity windows
// closed.
FestivalManager::FestivalManager(
    std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
    std::shared_ptr<const Data::FestivalDataContainer> data, std::shared_ptr<Rewards::RewardsManager> rewards,
    std::shared_ptr<PlayerStatistics::StatisticsManager> statistics,
    std::shared_ptr<RecurringInGameEvents::RecurringEventsManager> recurringEvents,
    std::shared_ptr<Currency::CurrencyManager> currency,
    std::shared_ptr<const TimeManagement::LocalClock> clock)
    : AchievementManagerBase(std::move(state), std::move(log), std::move(eventManager)),
      data_(data ? std::move(data) : std::make_shared<const Data::FestivalDataContainer>()),
      rewards_(std::move(rewards)),
      statistics_(std::move(statistics)),
      recurringEvents_(std::move(recurringEvents)),
      currency_(std::move(currency)),
      clock_(std::move(clock)) {
  // These four are used later without null checks, so a missing one must fail here. The recurring
  // events manager may be absent, and GetQuestLocalization then returns an empty key.
  if (!rewards_) throw std::invalid_argument("rewardsManager");
  if (!statistics_) throw std::invalid_argument("statisticsManager");
  if (!currency_) throw std::invalid_argument("currencyManager");
  if (!clock_) throw std::invalid_argument("localClock");
}

void FestivalManager::OnSetup() {
  EventManager->SubscribeTo<&FestivalManager::OnFestivalExchanged>(this);
  currencyAdded_ = currency_->CurrencyAdded().Connect(
      [this](Currency::CurrencyType type, int64_t amount, const std::string& source) {
        // The signal reports every kind of currency; only the festival's is passed on.
        if (type != Currency::CurrencyType::FestivalCurrency) return;
        // Currency that arrives without a source is reported as "in_app".
        PushEvent(GetFestivalCurrencyEvent{source.empty() ? std::string("in_app") : source, amount});
      });
}

void FestivalManager::Dispose() {
  EventManager->UnSubscribeFrom<&FestivalManager::OnFestivalExchanged>(this);
  // The currency handler captures a plain this, so its connection has to be given up before the
  // manager is gone.
  currencyAdded_ = {};
}

// Adds only ids the state lacks, so remaining counts and milestone statuses survive a reload while
// newly defined rows appear with full counts or as Closed. The reward of a milestone is copied
// into the state here, and OpenMilestoneReward later pays that copy.
void FestivalManager::AddMissingEntries() {
  for (const auto& [id, offer] : data_->RewardData)
    if (!state_->ExchangesMap.contains(id))
      state_->ExchangesMap.insert_or_assign(
          id, RecurringInGameEvents::ExchangeState{offer.AvailableCount, offer.AvailableCount});
  for (const auto& [id, milestone] : data_->MilestoneRewardData)
    if (!state_->MilestoneRewardsMap.contains(id))
      state_->MilestoneRewardsMap.insert_or_assign(
          id, MilestoneRewardState{id, milestone.reward, RewardStatus::Closed, milestone.requiredExperience});
}

void FestivalManager::OnStateLoaded() {
  // A record without a start date is taken to belong to the currently defined festival, so Tick
  // does not reset it as an older one.
  if (!state_->FestivalStart) state_->FestivalStart = data_->CommonData.Start;
  AddMissingEntries();
  // The day of loading counts as already seen, so a new-day event needs a later date.
  _nowDay = clock_->Now();
}

// Both maps are emptied first, so AddMissingEntries recreates every entry with full counts and
// closed milestones. Recording the start date last marks the state as belonging to this festival.
void FestivalManager::StartAfresh() {
  state_->MilestoneProgress = 0;
  state_->MilestoneRewardsMap = {};
  state_->ExchangesMap = {};
  AddMissingEntries();
  state_->FestivalStart = data_->CommonData.Start;
}

// Both ends are inclusive. Challenges stop at End, while the exchanger window below has the same
// start but its own end.
bool FestivalManager::IsFestivalAchievementsActive() const {
  if (!data_->ParsedDates) return false;
  const auto now = clock_->Now();
  return data_->ParsedDates->Start <= now && now <= data_->ParsedDates->End;
}

bool FestivalManager::IsFestivalExchangerActive() const {
  if (!data_->ParsedDates) return false;
  const auto now = clock_->Now();
  return data_->ParsedDates->Start <= now && now <= data_->ParsedDates->ExchangerEnd;
}

// Time to the end of the festival and to the end of the exchanger, in that order and in the units
// of the clock's own difference. A value turns negative once its date has passed; without valid
// dates both are 0.
std::pair<int64_t, int64_t> FestivalManager::GetRemainingFestivalTime() const {
  if (!data_->ParsedDates) return {0, 0};
  const auto now = clock_->Now();
  return {(data_->ParsedDates->End - now).count(), (data_->ParsedDates->ExchangerEnd - now).count()};
}

// The exchanger's window, not the challenges' one, decides when the festival opens and closes, so
// earned currency can still be spent after End. Work is done only on a change between open and
// closed, so a restart in mid-festival keeps the saved challenges.
void FestivalManager::Tick(TimeManagement::Timestamp) {
  const bool exchanger = IsFestivalExchangerActive();
  const auto now = clock_->Now();
  const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(now)};
  const std::chrono::year_month_day seen{std::chrono::floor<std::chrono::days>(_nowDay)};
  // Any later date raises at least one of the three parts: from 31 January to 1 February the day
  // falls but the month rises, and at New Year the year rises.
  if (day.day() > seen.day() || day.month() > seen.month() || day.year() > seen.year()) {
    _nowDay = now;
    PushEvent(FestivalNewDayStartedEvent{});
  }
  if (state_->IsActive && !exchanger) {
    state_->IsActive = false;
    state_->CurrentAchievementProgress.clear();
    Save(false);
    PushEvent(FinishFestivalEvent{});
    Save(false);
  } else if (!state_->IsActive && exchanger) {
    state_->IsActive = true;
    // A different start text means another festival, so milestones and offers begin again.
    // Reopening with the same start keeps them.
    if (state_->FestivalStart != data_->CommonData.Start) StartAfresh();
    InitializeAchievements();
    PushEvent(StartFestivalEvent{});
    Save(false);
  }
}

// Rebuilds the challenge list from the definitions with no reward taken over from the old holders.
// The old list is cleared first, as the new holders are appended.
void FestivalManager::InitializeAchievements() {
  state_->CurrentAchievementProgress.clear();
  for (const auto& [id, challenge] : data_->Challenges) {
    auto holder = std::make_shared<Achievements::AchievementHolder>();
    holder->Id = id;
    holder->Achievement = challenge.Type;
    holder->RequiredAmount = challenge.Count;
    holder->RewardType = Currency::CurrencyType::FestivalCurrency;
    holder->RewardAmount = challenge.Reward;
    holder->Parameter = challenge.Parameter;
    state_->CurrentAchievementProgress.push_back(std::move(holder));
  }
  // The snapshot of the statistics is taken together with the new list, because
  // GetCurrentStatisticAmount measures the challenges against it.
  state_->StartStatisticParamsData = std::make_shared<RecurringInGameEvents::StartStatisticParams>(
      RecurringInGameEvents::StartStatistics::Take(*statistics_));
  Save(false);
}

int32_t FestivalManager::GetCurrentStatisticAmount(PlayerStatistics::GameStatistics kind,
                                                   const std::vector<std::string>& parameters) const {
  return RecurringInGameEvents::StartStatistics::Progress(
      *statistics_, state_->StartStatisticParamsData.get(), kind, parameters);
}

std::string FestivalManager::GetQuestLocalization(PlayerStatistics::GameStatistics kind,
                                                  const std::vector<std::string>& parameters) const {
  return recurringEvents_ ? recurringEvents_->GetChallengeLocalizationKey(kind, parameters) : std::string();
}

bool FestivalManager::IsAvailableReward() const {
  for (const auto& holder : state_->CurrentAchievementProgress) {
    // Empty holders and challenges already paid are passed over; one finished and unpaid challenge
    // is enough.
    if (!holder || holder->IsRewardTaken) continue;
    if (GetCurrentStatisticAmount(holder->Achievement,
                                  holder->Parameter.value_or(std::vector<std::string>{})) >=
        holder->RequiredAmount)
      return true;
  }
  return false;
}

// An offer unknown to the state counts as 0 available, so it reads as sold out.
int32_t FestivalManager::GetAvailableExchangeCount(const std::string& offerId) const {
  const auto it = state_->ExchangesMap.find(offerId);
  return it == state_->ExchangesMap.end() ? 0 : it->second.AvailableCount;
}

int32_t FestivalManager::GetMaxExchangeCount(const std::string& offerId) const {
  const auto it = state_->ExchangesMap.find(offerId);
  return it == state_->ExchangesMap.end() ? 0 : it->second.MaxCount;
}

void FestivalManager::ApplyReward(const std::string& rewardKey, int32_t amount) {
  Rewards::RewardTable table;
  table.insert_or_assign(rewardKey, amount);
  ApplyReward(table);
}

void FestivalManager::ApplyReward(const Rewards::RewardTable& rewards) {
  rewards_->ApplyRewardWithShowing(rewards, std::string(kRewardSource), Rewards::RewardPopupEvent{});
}

// Spending is the last condition tested, because it takes the currency: an unknown or exhausted
// offer must be refused before that. The count is not lowered here; the pushed event brings
// OnFestivalExchanged to do it and save.
bool FestivalManager::TryExchange(const std::string& offerId) {
  const auto offer = data_->RewardData.find(offerId);
  if (offer == data_->RewardData.end() || !ExchangeAvailable(offerId)) return false;
  if (!currency_->TryToSpendCurrency(Currency::CurrencyType::FestivalCurrency, offer->second.ExchangeCost))
    return false;
  ApplyReward(offer->second.RewardItemName, offer->second.RewardItemCount);
  PushEvent(FestivalExchangedEvent{offerId, offer->second.ExchangeCost});
  return true;
}

void FestivalManager::OnFestivalExchanged(const FestivalExchangedEvent& e) {
  const auto it = state_->ExchangesMap.find(e.ExchangeId);
  // Never below 0, whatever the window checked.
  if (it == state_->ExchangesMap.end() || it->second.AvailableCount <= 0) return;
  it->second.AvailableCount -= 1;
  Save(false);
}

void FestivalManager::AddMilestoneProgress(int32_t amount) {
  state_->MilestoneProgress += amount;
  // One call can open several milestones: progress of 40 plus 70 makes 110, which opens those at
  // 50 and 100 and leaves one at 150 closed. Each is announced once, since only Closed entries are
  // considered.
  for (auto& [id, milestone] : state_->MilestoneRewardsMap) {
    if (milestone.Status != RewardStatus::Closed || !IsMilestoneRewardAvailable(id)) continue;
    milestone.Status = RewardStatus::Opened;
    PushEvent(FestivalMilestoneReachedEvent{id});
  }
}

// The threshold comes from the definitions, not from the copy in the state, so an id no longer
// defined is never available.
bool FestivalManager::IsMilestoneRewardAvailable(const std::string& milestoneId) const {
  const auto it = data_->MilestoneRewardData.find(milestoneId);
  return it != data_->MilestoneRewardData.end() && state_->MilestoneProgress >= it->second.requiredExperience;
}

RewardStatus FestivalManager::GetMilestoneRewardStatus(const std::string& milestoneId) const {
  const auto it = state_->MilestoneRewardsMap.find(milestoneId);
  return it == state_->MilestoneRewardsMap.end() ? RewardStatus::Closed : it->second.Status;
}

void FestivalManager::OpenMilestoneReward(const std::string& milestoneId) {
  const auto it = state_->MilestoneRewardsMap.find(milestoneId);
  // Only an opened milestone pays, and only once.
  if (it == state_->MilestoneRewardsMap.end() || it->second.Status != RewardStatus::Opened) return;
  // The status changes before the payout, so a repeated call for the same milestone finds it
  // Collected and pays nothing.
  it->second.Status = RewardStatus::Collected;
  ApplyReward(it->second.Reward);
  PushEvent(FestivalMilestoneRewardGotEvent{milestoneId});
  Save(false);
}

// The highest requirement of all milestones, which is the full length of the progress bar; 0 when
// none is defined.
int32_t FestivalManager::GetMilestoneFillingProgress() const {
  int32_t most = 0;
  for (const auto& [id, milestone] : data_->MilestoneRewardData)
    most = std::max(most, milestone.requiredExperience);
  return most;
}

float FestivalManager::GetMilestoneFillingPercent() const {
  const int32_t most = GetMilestoneFillingProgress();
  // A fraction rather than a percentage: 50 of 200 gives 0.25, and progress beyond the last
  // milestone gives more than 1. The test avoids a division by zero when there are no milestones.
  return most > 0 ? static_cast<float>(state_->MilestoneProgress) / static_cast<float>(most) : 0.0f;
}

}  // namespace TW::RH::CoreLogic::Festivals

namespace TW::RH::CoreLogic::Container {

void RegisterFestivalManager(ServiceCollection& services) {
  // Definitions without the festival give none.
  services.AddSingleton<Festivals::FestivalManager>([](ServiceProvider& provider) {
    // The definitions and the recurring events manager are fetched as optional services, matching
    // the two absences that the constructor accepts.
    return std::make_shared<Festivals::FestivalManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<Festivals::Data::FestivalDataContainer>(),
        provider.GetRequiredService<Rewards::RewardsManager>(),
        provider.GetRequiredService<PlayerStatistics::StatisticsManager>(),
        provider.GetService<RecurringInGameEvents::RecurringEventsManager>(),
        provider.GetRequiredService<Currency::CurrencyManager>(),
        provider.GetRequiredService<TimeManagement::LocalClock>());
  });
}

}  // namespace TW::RH::CoreLogic::Container
