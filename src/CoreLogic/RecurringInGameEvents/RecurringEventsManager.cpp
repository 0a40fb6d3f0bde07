/*
 * Runs one calendar event at a time, with challenges that reward an event currency and an
 * exchanger that spends it. OnStateLoaded picks the next event or finishes an outdated one, and
 * Tick then moves between waiting and running. Starting an event stores its id, challenges, offer
 * stock and a snapshot of the statistics in the state; challenge progress is measured against that
 * snapshot. The registration at the end supplies the hero's level, which gates the start.
 */
#include "CoreLogic/RecurringInGameEvents/RecurringEventsManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/PlayerStatistics/StatisticsManager.h"
#include "CoreLogic/RecurringInGameEvents/RecurringInGameEvents.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/TimeManagement/LocalClock.h"

namespace TW::RH::CoreLogic::RecurringInGameEvents {

using PlayerStatistics::GameStatistics;

namespace {
bool Has(const std::vector<std::string>& parameters, std::string_view id) {
  return std::find(parameters.begin(), parameters.end(), id) != parameters.end();
}
}  // namespace

// Copies the counters at the moment an event starts. Progress later subtracts them, so a field
// added here also needs a case there.
StartStatisticParams StartStatistics::Take(PlayerStatistics::StatisticsManager& s) {
  StartStatisticParams p;
  // One less, so the log-in during which the event starts counts for it: 10 log-ins give a base of
  // 9 and a progress of 1 at once.
  p.LogInCount = s.GetCount(GameStatistics::LogIn) - 1;
  p.MobsKilled = s.GetCount(GameStatistics::KillMonster);
  p.BossKilled = s.GetCount(GameStatistics::KillBoss);
  p.Upgraded = s.GetCount(GameStatistics::UpgradeEquipment);
  p.Merged = s.GetCount(GameStatistics::ItemMerged);
  p.SteelChest =
      s.GetCount(GameStatistics::ChestOpened, "chest_2") + s.GetCount(GameStatistics::ChestOpened, "chest_3");
  p.IronChest = s.GetCount(GameStatistics::ChestOpened, "chest_1");
  p.ItemDismantled = s.GetCount(GameStatistics::ItemDismantled);
  p.HardCurrencySpent = s.GetCount(GameStatistics::HardCurrencySpent);
  p.HardCurrencyBought = s.GetCount(GameStatistics::HardCurrencyBought);
  p.RvWatched = s.GetCount(GameStatistics::WatchRV);
  p.DungeonEntered = s.GetCount(GameStatistics::EnterDungeon);
  return p;
}

// Gives what was gained since the snapshot: 150 kills now against a MobsKilled of 120 is 30.
// Without a snapshot the base is 0 and the whole count is returned.
int32_t StartStatistics::Progress(PlayerStatistics::StatisticsManager& s, const StartStatisticParams* start,
                                  GameStatistics kind, const std::vector<std::string>& parameters) {
  int64_t raw = 0;
  if (parameters.empty()) {
    raw = s.GetCount(kind);
  } else {
    // Counts add up: 4 of "chest_2" and 3 of "chest_3" give 7, to be set against SteelChest, which
    // Take sums the same way.
    for (const auto& parameter : parameters) raw += s.GetCount(kind, parameter);
  }
  const StartStatisticParams none;
  const auto& p = start ? *start : none;
  int64_t base = 0;
  switch (kind) {
    case GameStatistics::KillMonster:
      base = p.MobsKilled;
      break;
    case GameStatistics::KillBoss:
      base = p.BossKilled;
      break;
    case GameStatistics::UpgradeEquipment:
      base = p.Upgraded;
      break;
    case GameStatistics::ItemMerged:
      base = p.Merged;
      break;
    case GameStatistics::ItemDismantled:
      base = p.ItemDismantled;
      break;
    case GameStatistics::HardCurrencySpent:
      base = p.HardCurrencySpent;
      break;
    case GameStatistics::HardCurrencyBought:
      base = p.HardCurrencyBought;
      break;
    case GameStatistics::WatchRV:
      base = p.RvWatched;
      break;
    case GameStatistics::EnterDungeon:
      base = p.DungeonEntered;
      break;
    case GameStatistics::LogIn:
      base = p.LogInCount;
      break;
    case GameStatistics::ChestOpened:
      if (Has(parameters, "chest_1")) {
        base = p.IronChest;
      } else if (Has(parameters, "chest_2") || Has(parameters, "chest_3")) {
        base = p.SteelChest;
      }
      break;
    default:
      break;
  }
  // The 64-bit difference is held to the int32_t range before the cast, which would otherwise
  // change its value. It is negative if a counter is below its base.
  return static_cast<int32_t>(std::clamp<int64_t>(raw - base, INT32_MIN, INT32_MAX));
}

RecurringEventsManager::RecurringEventsManager(
    std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
    std::shared_ptr<Rewards::RewardsManager> rewards, std::shared_ptr<Currency::CurrencyManager> currency,
    std::shared_ptr<PlayerStatistics::StatisticsManager> statistics,
    std::shared_ptr<const Data::RecurringEventsDataContainer> data,
    std::shared_ptr<const TimeManagement::LocalClock> clock, HeroLevel heroLevel)
    : AchievementManagerBase(std::move(state), std::move(log), std::move(eventManager)),
      rewards_(std::move(rewards)),
      currency_(std::move(currency)),
      statistics_(std::move(statistics)),
      data_(std::move(data)),
      clock_(std::move(clock)),
      heroLevel_(std::move(heroLevel)) {
  // The checks read the members because the parameters have been moved from. An empty heroLevel is
  // accepted; TryStartNextEvent then starts nothing.
  if (!rewards_) throw std::invalid_argument("rewardsManager");
  if (!currency_) throw std::invalid_argument("currencyManager");
  if (!statistics_) throw std::invalid_argument("statisticsManager");
  if (!data_) throw std::invalid_argument("recurringEventsDataContainer");
  if (!clock_) throw std::invalid_argument("localClock");
}

// Announces gains of the event currency and ignores the others. The handler holds a bare `this`,
// so the connection is kept in a member for Dispose to drop.
void RecurringEventsManager::OnSetup() {
  currencyAdded_ = currency_->CurrencyAdded().Connect(
      [this](Currency::CurrencyType type, int64_t amount, const std::string&) {
        if (type == Currency::CurrencyType::RecurringCurrency)
          PushEvent(RecurringEventCurrencyCollected{static_cast<float>(amount)});
      });
}

void RecurringEventsManager::Dispose() {
  currencyAdded_ = {};
}

// Brings a loaded state in line with the clock. An active event is finished if it has left the
// calendar or now lies outside its dates, including before its start, which Tick does not test.
void RecurringEventsManager::OnStateLoaded() {
  const auto now = clock_->Now();
  if (!HasActiveEvent()) {
    _nextEventId = GetNextEventId(now);
    TryStartNextEvent(now);
    return;
  }
  const auto it = data_->DateLimits.find(CurrentEventId());
  const bool active =
      it != data_->DateLimits.end() && it->second.StartTime <= now && now <= it->second.EndTime;
  if (!active) CompleteEvent();
}

// Among events not yet over, picks the one that starts first; it may already be running. An event
// ending exactly now still counts, and with equal starts the one met first stays. Gives an empty
// id when none is left.
std::string RecurringEventsManager::GetNextEventId(TimeManagement::LocalDateTime now) const {
  const Data::RecurringEventsDateLimitData* next = nullptr;
  for (const auto& [id, limit] : data_->DateLimits) {
    if (limit.EndTime < now) continue;
    if (!next || limit.StartTime < next->StartTime) next = &limit;
  }
  return next ? next->ID() : std::string();
}

void RecurringEventsManager::TryStartNextEvent(TimeManagement::LocalDateTime now) {
  if (_nextEventId.empty() || !heroLevel_) return;
  const auto level = heroLevel_();
  // With no level known yet the start is put off, and Tick asks again.
  if (!level || *level < data_->CommonData.ActivateByLevel) return;
  const auto it = data_->DateLimits.find(_nextEventId);
  // Strictly after the start: at StartTime itself the event still waits.
  if (it == data_->DateLimits.end() || !(now > it->second.StartTime)) return;
  StartEvent(_nextEventId);
}

void RecurringEventsManager::StartEvent(const std::string& id) {
  // Thrown before anything is changed, so an unknown id leaves the state as it was.
  if (!data_->DateLimits.contains(id)) throw std::runtime_error("Try start undeclared event: " + id);
  state_->ActiveEventId = id;
  // Needs ActiveEventId set first, as it looks up the challenges by the current event.
  InitializeAchievements();
  state_->ExchangeAvailableCount = {};
  if (const auto offers = data_->ExchangeData.find(id); offers != data_->ExchangeData.end()) {
    // Both numbers start at the offer's count; an exchange lowers AvailableCount alone, so 5 of 5
    // becomes 4 of 5.
    for (const auto& offer : offers->second)
      state_->ExchangeAvailableCount.insert_or_assign(
          offer.ID(), ExchangeState{offer.AvailableCount, offer.AvailableCount});
  }
  state_->IsEventWatched = false;
  PushEvent(StartRecurringInGameEvent{id});
  Save(false);
}

// Copies the event's challenges into the state, so later progress checks use the saved target and
// parameters, not the definitions. Without challenges it stops with an empty list and takes no
// snapshot.
void RecurringEventsManager::InitializeAchievements() {
  state_->CurrentAchievementProgress.clear();
  const auto challenges = data_->Challenges.find(CurrentEventId());
  if (challenges == data_->Challenges.end() || challenges->second.empty()) return;
  for (const auto& challenge : challenges->second) {
    auto holder = std::make_shared<Achievements::AchievementHolder>();
    holder->Id = challenge.ID();
    holder->Achievement = challenge.Type;
    holder->RequiredAmount = challenge.Count;
    holder->RewardType = Currency::CurrencyType::RecurringCurrency;
    holder->RewardAmount = challenge.Reward;
    holder->Parameter = challenge.Parameter;
    state_->CurrentAchievementProgress.push_back(std::move(holder));
  }
  state_->StartStatisticParamsData =
      std::make_shared<StartStatisticParams>(StartStatistics::Take(*statistics_));
}

void RecurringEventsManager::CompleteEvent() {
  // A copy, since the id is cleared below and is still needed for the completion event.
  const std::string finished = CurrentEventId();
  // The currency is only marked here; Tick resets it before it can start another event.
  if (const auto it = data_->DateLimits.find(finished);
      it != data_->DateLimits.end() && it->second.CurrencyEraseEvent)
    _resetCurrency = true;
  state_->ActiveEventId = std::string();
  // An event past its end is skipped by this scan; one finished because the clock went back before
  // its start can be picked again.
  _nextEventId = GetNextEventId(clock_->Now());
  state_->CurrentAchievementProgress.clear();
  PushEvent(CompleteRecurringInGameEvent{finished});
  Save(false);
}

// Makes at most one change of event per call: when an event ends here, the next one starts on a
// later call, after the currency reset.
void RecurringEventsManager::Tick(TimeManagement::Timestamp) {
  if (_resetCurrency) {
    currency_->ResetRecurringCurrency();
    _resetCurrency = false;
  }
  const auto now = clock_->Now();
  if (!HasActiveEvent()) {
    TryStartNextEvent(now);
    return;
  }
  const auto it = data_->DateLimits.find(CurrentEventId());
  // The end is inclusive, as in OnStateLoaded.
  if (it == data_->DateLimits.end() || now > it->second.EndTime) CompleteEvent();
}

int32_t RecurringEventsManager::GetCurrentStatisticAmount(GameStatistics kind,
                                                          const std::vector<std::string>& parameters) const {
  return StartStatistics::Progress(*statistics_, state_->StartStatisticParamsData.get(), kind, parameters);
}

// The parameters must come in the order of the localization row, as the key is a hash over them.
// Gives an empty text when there is no row.
std::string RecurringEventsManager::GetChallengeLocalizationKey(
    GameStatistics kind, const std::vector<std::string>& parameters) const {
  const auto it =
      data_->QuestsLocalizationMap.find(Data::RecurringEventsDataContainer::GetHashKey(kind, parameters));
  return it == data_->QuestsLocalizationMap.end() ? std::string() : it->second.LocalizationKey;
}

bool RecurringEventsManager::TryGetCurrentEventLocalizationKey(std::string& key) const {
  key.clear();
  if (!HasActiveEvent()) return false;
  const auto it = data_->DateLimits.find(CurrentEventId());
  if (it == data_->DateLimits.end()) return false;
  key = it->second.EventLocalizationKey;
  return true;
}

// Time to the end of the active event, or else to the start of the next one. The latter goes
// negative when the start has passed but the event still waits, for example for the hero's level.
bool RecurringEventsManager::TryGetRemainingTime(int64_t& milliseconds) const {
  milliseconds = 0;
  const auto now = clock_->Now();
  const auto id = HasActiveEvent() ? CurrentEventId() : _nextEventId;
  const auto it = data_->DateLimits.find(id);
  // A next event missing from the calendar has no time.
  if (id.empty() || it == data_->DateLimits.end()) return false;
  const auto until = HasActiveEvent() ? it->second.EndTime : it->second.StartTime;
  milliseconds = (until - now).count();
  return true;
}

const std::vector<Data::RecurringEventsExchangeData>& RecurringEventsManager::GetExchangeData() const {
  // Static, because the method returns a reference that must outlive the call.
  static const std::vector<Data::RecurringEventsExchangeData> kNone;
  if (!HasActiveEvent()) return kNone;
  const auto it = data_->ExchangeData.find(CurrentEventId());
  return it == data_->ExchangeData.end() ? kNone : it->second;
}

// Looks at the stock alone. A finished event's stock stays in the state until the next start;
// TryExchange refuses it because GetExchangeData is empty without an active event.
bool RecurringEventsManager::CanExchange(const std::string& offerId) const {
  const auto it = state_->ExchangeAvailableCount.find(offerId);
  return it != state_->ExchangeAvailableCount.end() && it->second.AvailableCount > 0;
}

bool RecurringEventsManager::TryGetExchangeState(const std::string& offerId, ExchangeState& exchange) const {
  const auto it = state_->ExchangeAvailableCount.find(offerId);
  if (it == state_->ExchangeAvailableCount.end()) return false;
  exchange = it->second;
  return true;
}

// Takes one from the stock and saves; payment and reward are left to the caller.
void RecurringEventsManager::DoExchange(const std::string& offerId) {
  const auto it = state_->ExchangeAvailableCount.find(offerId);
  // The count never goes below 0, whatever the window checked.
  if (it == state_->ExchangeAvailableCount.end() || it->second.AvailableCount <= 0) return;
  it->second.AvailableCount -= 1;
  Save(false);
}

bool RecurringEventsManager::TryExchange(const std::string& offerId) {
  const auto& offers = GetExchangeData();
  const auto offer =
      std::find_if(offers.begin(), offers.end(), [&](const auto& o) { return o.ID() == offerId; });
  if (offer == offers.end() || !CanExchange(offerId)) return false;
  // Payment is the last condition, so a missing or sold-out offer is refused before any currency
  // is taken.
  if (!currency_->TryToSpendCurrency(Currency::CurrencyType::RecurringCurrency, offer->ExchangeCost))
    return false;
  DoExchange(offerId);
  ApplyReward(offer->RewardItemName, offer->RewardItemCount);
  PushEvent(RecurringEventExchangedEvent{offerId, offer->ExchangeCost});
  return true;
}

void RecurringEventsManager::ApplyReward(const std::string& rewardKey, int32_t amount) {
  Rewards::RewardTable table;
  table.insert_or_assign(rewardKey, amount);
  rewards_->ApplyRewardWithShowing(table, std::string(kRewardSource), Rewards::RewardPopupEvent{});
}

// Sets the flags from live progress and announces each change once, since a set flag is not
// cleared here. A challenge first seen at 12 of 10 sends the start event and then the completion
// in the same call.
void RecurringEventsManager::UpdateChallengeFlags() {
  bool changed = false;
  for (const auto& holder : state_->CurrentAchievementProgress) {
    if (!holder || (holder->IsTaskStarted && holder->IsTaskCompleted)) continue;
    // No Parameter becomes an empty list, which Progress reads as the kind's total.
    const int32_t progress = GetCurrentStatisticAmount(
        holder->Achievement, holder->Parameter.value_or(std::vector<std::string>{}));
    if (progress > 0 && !holder->IsTaskStarted) {
      holder->IsTaskStarted = true;
      changed = true;
      PushEvent(StartRecurringInGameEventTask{holder->Id.value_or("")});
    }
    if (!holder->IsTaskCompleted && progress >= holder->RequiredAmount) {
      holder->IsTaskCompleted = true;
      changed = true;
      PushEvent(CompleteRecurringInGameEventTask{holder->Id.value_or("")});
    }
  }
  if (changed) Save(false);
}

// More than a query: it first updates the flags, so a call can push events and save. Then it is
// true for an event not yet watched, or for a reward ready to take.
bool RecurringEventsManager::HasNotWatchedEvent() {
  UpdateChallengeFlags();
  if (!HasActiveEvent()) return false;
  if (!state_->IsEventWatched) return true;
  return IsAvailableReward();
}

void RecurringEventsManager::WatchEvent() {
  // Spares a save on repeated calls; StartEvent clears the flag for a new event.
  if (state_->IsEventWatched) return;
  state_->IsEventWatched = true;
  Save(false);
}

// Works from live progress, not from IsTaskCompleted, so it does not depend on
// UpdateChallengeFlags having run.
bool RecurringEventsManager::IsAvailableReward() const {
  for (const auto& holder : state_->CurrentAchievementProgress) {
    if (!holder || holder->IsRewardTaken) continue;
    if (GetCurrentStatisticAmount(holder->Achievement,
                                  holder->Parameter.value_or(std::vector<std::string>{})) >=
        holder->RequiredAmount)
      return true;
  }
  return false;
}

}  // namespace TW::RH::CoreLogic::RecurringInGameEvents

namespace TW::RH::CoreLogic::Container {

void RegisterRecurringEventsManager(ServiceCollection& services) {
  // Definitions without the recurring events give an empty calendar. Events start from the hero's level
  // in battle.
  services.AddSingleton<RecurringInGameEvents::RecurringEventsManager>([](ServiceProvider& provider) {
    auto data = provider.GetService<RecurringInGameEvents::Data::RecurringEventsDataContainer>();
    // The manager's constructor throws on null data, so an empty container stands in.
    if (!data) data = std::make_shared<RecurringInGameEvents::Data::RecurringEventsDataContainer>();
    // The battle manager is asked for only when the level is needed, and the lookup is given a
    // weak pointer to the provider rather than shared ownership.
    Container::LazyDependency<BattleLogic::BattleManager> battle(provider.weak_from_this());
    return std::make_shared<RecurringInGameEvents::RecurringEventsManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetRequiredService<Rewards::RewardsManager>(),
        provider.GetRequiredService<Currency::CurrencyManager>(),
        provider.GetRequiredService<PlayerStatistics::StatisticsManager>(), std::move(data),
        provider.GetRequiredService<TimeManagement::LocalClock>(), [battle]() -> std::optional<int32_t> {
          const auto manager = battle.Value();
          // No battle manager or no progression means no level, and TryStartNextEvent waits.
          if (!manager || !manager->Progression()) return std::nullopt;
          return manager->Progression()->Level();
        });
  });
}

}  // namespace TW::RH::CoreLogic::Container
