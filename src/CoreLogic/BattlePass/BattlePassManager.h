// The battle pass: seasons between their dates (Unix seconds) on the game clock, experience from completed
// daily quests and from levels bought for hard currency, the premium pass bought at the store, and the
// claims of the free, premium and additional rewards, credited under "battle_pass".
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Signal.h"
#include "CoreLogic/BattlePass/BattlePassFeaturesContainer.h"
#include "CoreLogic/BattlePass/BattlePassManagerState.h"
#include "CoreLogic/BattlePass/BattlePassProcessor.h"
#include "CoreLogic/BattlePass/BattlePassStoreEntity.h"
#include "CoreLogic/BattlePass/Data/BattlePassDataContainer.h"
#include "CoreLogic/BattlePass/IBattlePassFeatures.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/ITickable.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Currency {
class CurrencyManager;
}
namespace TW::RH::CoreLogic::Defaults {
class DefsManager;
}
namespace TW::RH::CoreLogic::Rewards {
class RewardsManager;
}
namespace TW::RH::CoreLogic::Shop {
class ShopManager;
}
namespace TW::RH::CoreLogic::DailyQuests::Events {
struct DailyQuestCompletedEvent;
}

namespace TW::RH::CoreLogic::BattlePass {

class BattlePassManager final : public StateManager<BattlePassManagerState>,
                                public ITickable,
                                public IBattlePassFeatures {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::BattlePassManager;
  static constexpr int32_t kCoreExecutionPriority = 2;
  static constexpr std::string_view kRewardSource = "battle_pass";

  // `time`, `currency` and `data` must be given; the rewards, the definitions and the shop may be absent
  // (then nothing is credited, no store entity is found, no pass can be bought).
  BattlePassManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                    std::shared_ptr<const TimeManagement::TimeTool> time,
                    Container::LazyDependency<Rewards::RewardsManager> rewards,
                    std::shared_ptr<Defaults::DefsManager> defs,
                    Container::LazyDependency<Shop::ShopManager> shop,
                    std::shared_ptr<Currency::CurrencyManager> currency,
                    std::shared_ptr<const BattlePassDataContainer> data);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  [[nodiscard]] BattlePassProcessor& Processor() const { return *processor_; }
  [[nodiscard]] const BattlePassFeaturesContainer& FeaturesContainer() const { return *features_; }
  [[nodiscard]] bool IsActive() const { return processor_ && processor_->IsBattlePassStarted(); }
  // False until the saved state is read.
  [[nodiscard]] bool HasBoughtBattlePass() const {
    return state_ && state_->ProcessorState && state_->ProcessorState->IsPremiumEnabled;
  }
  [[nodiscard]] bool IsAvailableForPurchase() const { return IsActive() && !HasBoughtBattlePass(); }
  [[nodiscard]] TimeManagement::Timestamp NextCheckTime() const { return _nextCheckTime; }

  void AddExperience(int32_t experience);
  void TryToBuyNextBattlePassLevel();
  void BuyPremium();
  [[nodiscard]] bool TryToGetStoreEntity(const BattlePassStoreEntity*& entity) const;
  // A pass of the active season, or of an ended one, delivered late by the store.
  void ApplyDelayedPurchase(const std::string& productId);
  void ProcessBattlePassPurchase(bool success);
  void NotificationShowed();
  [[nodiscard]] bool NeedToOpenPromoWindow() const;
  // Milliseconds until the active season ends; 0 without one.
  [[nodiscard]] int64_t GetTimeLeft() const;

  bool TryTakeReward(const IBattlePassReward* reward, std::shared_ptr<Rewards::RewardItems>& rewardItems);
  // Pays what the last ended season left unclaimed, once, and writes every saved state at once; false
  // when there is nothing (left) to pay.
  bool TryTakeFinishedBattlePassReward(std::shared_ptr<Rewards::RewardItems>& rewardItems);

  void Tick(TimeManagement::Timestamp now) override;

  // The premium features, for the energy, account and engineer rules.
  bool TryGetEnergyMaxValue(int32_t& maxValue) const override;
  void TryGetAccountExperienceIncreaseProb(float& value) const override;
  [[nodiscard]] bool IsBattleMasterAdsDisabled() const override;

  void OnDailyQuestCompleted(const DailyQuests::Events::DailyQuestCompletedEvent& e);
  void Dispose() override;

 protected:
  void CreateNewState() override { state_ = std::make_shared<BattlePassManagerState>(); }
  void OnStateLoaded() override;

 private:
  [[nodiscard]] TimeManagement::Timestamp Now() const { return time_->GetTimestamp(); }
  // Credits what a validation drew from leftovers it replaced.
  void CreditReplacedLeftovers(const ValidateResult& result);

  std::shared_ptr<const TimeManagement::TimeTool> time_;
  Container::LazyDependency<Rewards::RewardsManager> rewards_;
  std::shared_ptr<Defaults::DefsManager> defs_;
  Container::LazyDependency<Shop::ShopManager> shop_;
  std::shared_ptr<Currency::CurrencyManager> currency_;
  std::shared_ptr<const BattlePassDataContainer> data_;

  std::vector<std::shared_ptr<BattlePassSeason>> seasons_;
  std::unique_ptr<BattlePassProcessor> processor_;
  std::unique_ptr<BattlePassFeaturesContainer> features_;
  TimeManagement::Timestamp _nextCheckTime;
  Connection postponed_;
};

}  // namespace TW::RH::CoreLogic::BattlePass
