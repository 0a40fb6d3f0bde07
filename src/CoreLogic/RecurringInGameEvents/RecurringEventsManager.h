// The recurring events: dated events on the device's local calendar, one at a time, from a hero level
// on. The running event's challenges count the lifetime counters from its start and pay recurring
// currency; its exchanger offers a limited number of exchanges per run; an event may wipe the currency
// when it ends.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Signal.h"
#include "CoreLogic/Achievements/AchievementManagerBase.h"
#include "CoreLogic/ITickable.h"
#include "CoreLogic/RecurringInGameEvents/Data/RecurringEventsDataContainer.h"
#include "CoreLogic/RecurringInGameEvents/RecurringEventsManagerState.h"
#include "CoreLogic/TimeManagement/LocalClock.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Currency {
class CurrencyManager;
}
namespace TW::RH::CoreLogic::PlayerStatistics {
class StatisticsManager;
}
namespace TW::RH::CoreLogic::Rewards {
class RewardsManager;
}

namespace TW::RH::CoreLogic::RecurringInGameEvents {

// The snapshot of the counters a dated event starts from, and a challenge's progress measured from it.
struct StartStatistics {
  [[nodiscard]] static StartStatisticParams Take(PlayerStatistics::StatisticsManager& statistics);
  [[nodiscard]] static int32_t Progress(PlayerStatistics::StatisticsManager& statistics,
                                        const StartStatisticParams* start,
                                        PlayerStatistics::GameStatistics kind,
                                        const std::vector<std::string>& parameters);
};

class RecurringEventsManager final : public Achievements::AchievementManagerBase<RecurringEventsManagerState>,
                                     public ITickable {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::RecurringEventsManager;
  static constexpr std::string_view kRewardSource = "recurring_events_exchanger";
  // The hero's level in battle; none outside a battle.
  using HeroLevel = std::function<std::optional<int32_t>()>;

  // Everything must be given except `heroLevel`, which may be empty (no event ever starts).
  RecurringEventsManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                         std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                         std::shared_ptr<Rewards::RewardsManager> rewards,
                         std::shared_ptr<Currency::CurrencyManager> currency,
                         std::shared_ptr<PlayerStatistics::StatisticsManager> statistics,
                         std::shared_ptr<const Data::RecurringEventsDataContainer> data,
                         std::shared_ptr<const TimeManagement::LocalClock> clock, HeroLevel heroLevel);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }
  [[nodiscard]] bool HasActiveEvent() const { return !CurrentEventId().empty(); }
  [[nodiscard]] std::string CurrentEventId() const { return state_->ActiveEventId.value_or(""); }
  [[nodiscard]] int32_t NpcActivationLevel() const { return data_->CommonData.ActivateByLevel; }
  [[nodiscard]] const std::string& NextEventId() const { return _nextEventId; }

  [[nodiscard]] int32_t GetCurrentStatisticAmount(PlayerStatistics::GameStatistics kind,
                                                  const std::vector<std::string>& parameters) const;
  [[nodiscard]] std::string GetChallengeLocalizationKey(PlayerStatistics::GameStatistics kind,
                                                        const std::vector<std::string>& parameters) const;
  bool TryGetCurrentEventLocalizationKey(std::string& key) const;
  // Milliseconds until the running event ends, or until the next one starts.
  bool TryGetRemainingTime(int64_t& milliseconds) const;
  [[nodiscard]] const std::vector<Data::RecurringEventsExchangeData>& GetExchangeData() const;
  [[nodiscard]] bool CanExchange(const std::string& offerId) const;
  bool TryGetExchangeState(const std::string& offerId, ExchangeState& exchange) const;
  // One exchange of the offer; nothing when none is left.
  void DoExchange(const std::string& offerId);
  // One exchange of an offer of the running event: refused (false, nothing changes) when its limit is
  // used up or the wallet cannot pay; otherwise spends the cost, lowers the limit, credits the reward
  // and raises RecurringEventExchangedEvent.
  bool TryExchange(const std::string& offerId);
  void ApplyReward(const std::string& rewardKey, int32_t amount);
  bool HasNotWatchedEvent();
  void WatchEvent();
  [[nodiscard]] bool IsAvailableReward() const;

  void Tick(TimeManagement::Timestamp now) override;
  void Dispose() override;

 protected:
  void OnSetup() override;
  void CreateNewState() override { state_ = std::make_shared<RecurringEventsManagerState>(); }
  void OnStateLoaded() override;
  void InitializeAchievements() override;

 private:
  [[nodiscard]] std::string GetNextEventId(TimeManagement::LocalDateTime now) const;
  void TryStartNextEvent(TimeManagement::LocalDateTime now);
  void StartEvent(const std::string& id);
  void CompleteEvent();
  void UpdateChallengeFlags();

  std::shared_ptr<Rewards::RewardsManager> rewards_;
  std::shared_ptr<Currency::CurrencyManager> currency_;
  std::shared_ptr<PlayerStatistics::StatisticsManager> statistics_;
  std::shared_ptr<const Data::RecurringEventsDataContainer> data_;
  std::shared_ptr<const TimeManagement::LocalClock> clock_;
  HeroLevel heroLevel_;
  std::string _nextEventId;
  bool _resetCurrency = false;
  Connection currencyAdded_;
};

}  // namespace TW::RH::CoreLogic::RecurringInGameEvents
