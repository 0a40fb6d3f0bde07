// The festival: one dated live event on the device's local clock. Between Start and End its challenges
// count the lifetime counters from its start and pay festival currency; until ExchangerEnd the exchanger
// sells a limited number of offers and the currency spent there fills the milestone bar. A later
// festival (another Start) starts afresh.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/Signal.h"
#include "CoreLogic/Achievements/AchievementManagerBase.h"
#include "CoreLogic/Festivals/Data/FestivalDataContainer.h"
#include "CoreLogic/Festivals/FestivalManagerState.h"
#include "CoreLogic/ITickable.h"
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
class RecurringEventsManager;
}

namespace TW::RH::CoreLogic::Festivals {

struct FestivalExchangedEvent;

class FestivalManager final : public Achievements::AchievementManagerBase<FestivalManagerState>,
                              public ITickable {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::FestivalManager;
  static constexpr std::string_view kRewardSource = "festival_exchanger";

  // Everything must be given but `recurringEvents` (then no challenge texts) and `data` (no festival).
  FestivalManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                  std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                  std::shared_ptr<const Data::FestivalDataContainer> data,
                  std::shared_ptr<Rewards::RewardsManager> rewards,
                  std::shared_ptr<PlayerStatistics::StatisticsManager> statistics,
                  std::shared_ptr<RecurringInGameEvents::RecurringEventsManager> recurringEvents,
                  std::shared_ptr<Currency::CurrencyManager> currency,
                  std::shared_ptr<const TimeManagement::LocalClock> clock);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  [[nodiscard]] bool IsFestivalAchievementsActive() const;
  [[nodiscard]] bool IsFestivalExchangerActive() const;
  // Milliseconds to End and to ExchangerEnd, negative once passed.
  [[nodiscard]] std::pair<int64_t, int64_t> GetRemainingFestivalTime() const;
  [[nodiscard]] int64_t GetMiniGamesRemainingTime() const { return GetRemainingFestivalTime().first; }
  [[nodiscard]] int32_t GetCurrentStatisticAmount(PlayerStatistics::GameStatistics kind,
                                                  const std::vector<std::string>& parameters) const;
  [[nodiscard]] std::string GetQuestLocalization(PlayerStatistics::GameStatistics kind,
                                                 const std::vector<std::string>& parameters) const;
  [[nodiscard]] bool IsAvailableReward() const;
  [[nodiscard]] const Data::FestivalDataContainer::Table<Data::FestivalRewardExchangeData>&
  GetConversionRewardsData() const {
    return data_->RewardData;
  }
  [[nodiscard]] bool ExchangeAvailable(const std::string& offerId) const {
    return GetAvailableExchangeCount(offerId) > 0;
  }
  [[nodiscard]] int32_t GetAvailableExchangeCount(const std::string& offerId) const;
  [[nodiscard]] int32_t GetMaxExchangeCount(const std::string& offerId) const;
  void ApplyReward(const std::string& rewardKey, int32_t amount);
  void ApplyReward(const Rewards::RewardTable& rewards);
  // One exchange of an offer: refused (false, nothing changes) when its limit is used up or the wallet
  // cannot pay; otherwise spends the cost, credits the reward and raises FestivalExchangedEvent, whose
  // first receiver (this manager) lowers the limit.
  bool TryExchange(const std::string& offerId);
  void AddMilestoneProgress(int32_t amount);
  [[nodiscard]] bool IsMilestoneRewardAvailable(const std::string& milestoneId) const;
  [[nodiscard]] RewardStatus GetMilestoneRewardStatus(const std::string& milestoneId) const;
  void OpenMilestoneReward(const std::string& milestoneId);
  [[nodiscard]] const OrderedMap<std::string, MilestoneRewardState>& GetMilestoneData() const {
    return state_->MilestoneRewardsMap;
  }
  [[nodiscard]] int32_t GetMilestoneFillingProgress() const;
  // 0 without milestones.
  [[nodiscard]] float GetMilestoneFillingPercent() const;
  [[nodiscard]] const std::string& GetCurrencyIconKey() const { return data_->CommonData.CurrencyIcon; }

  void OnFestivalExchanged(const FestivalExchangedEvent& e);
  void Tick(TimeManagement::Timestamp now) override;
  void Dispose() override;

 protected:
  void OnSetup() override;
  void CreateNewState() override { state_ = std::make_shared<FestivalManagerState>(); }
  void OnStateLoaded() override;
  void InitializeAchievements() override;

 private:
  void AddMissingEntries();
  // Progress, milestones and exchanges of an earlier festival go; entries are rebuilt.
  void StartAfresh();

  std::shared_ptr<const Data::FestivalDataContainer> data_;
  std::shared_ptr<Rewards::RewardsManager> rewards_;
  std::shared_ptr<PlayerStatistics::StatisticsManager> statistics_;
  std::shared_ptr<RecurringInGameEvents::RecurringEventsManager> recurringEvents_;
  std::shared_ptr<Currency::CurrencyManager> currency_;
  std::shared_ptr<const TimeManagement::LocalClock> clock_;
  TimeManagement::LocalDateTime _nowDay{};
  Connection currencyAdded_;
};

}  // namespace TW::RH::CoreLogic::Festivals
