// Keeps whether the player holds a subscription and pays its rewards: the instant reward when bought
// (once per subscription, not again at a renewal or a restore) and a daily reward while it runs. The store
// keeps the subscription's end; at start and at each daily reset the subscription is cleared when it
// lapsed, and a renewal sets it again. The advertising rules and the battle HUD read it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/Shop/IIapManager.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/Subscription/SubscriptionData.h"
#include "CoreLogic/TimeManagement/IDayRestored.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::Shop {
class ShopManager;
}

namespace TW::RH::CoreLogic::Subscription {

struct SubscriptionState : StateLoading::JsonState<SubscriptionState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.Subscription.SubscriptionState";

  bool HasSubscription = false;
  // When the next daily reward is due, milliseconds since 1970 UTC; 0 when never collected.
  int64_t NextDailyReward = 0;

  // Keys: CoreLogic/Subscription/SubscriptionFields.cpp
  static const Json::Fields<SubscriptionState>& JsonFields();
};

class SubscriptionStateManager final : public StateManager<SubscriptionState> {
 public:
  static constexpr std::string_view kFullTypeName = "CoreLogic.Subscription.SubscriptionStateManager";
  static constexpr const char* SubscriptionInstantReward = "SubscriptionInstantReward";
  static constexpr const char* SubscriptionDailyReward = "SubscriptionDailyReward";

  // Every collaborator may be missing (nothing is bought or paid then); the shop is looked up on first use.
  SubscriptionStateManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                           std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                           std::shared_ptr<Defaults::DefsManager> defs,
                           Container::LazyDependency<Shop::ShopManager> shop,
                           std::shared_ptr<Rewards::RewardsManager> rewards,
                           std::shared_ptr<TimeManagement::TimeTool> time,
                           Container::LazyDependency<Shop::IIapManager> iap,
                           Container::LazyDependency<TimeManagement::IDayRestored> day);

  // Only the saved flag: nothing can be bought or paid.
  SubscriptionStateManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                           std::shared_ptr<CoreLogic::Events::EventManager> eventManager)
      : SubscriptionStateManager(
            std::move(state), std::move(log), std::move(eventManager), nullptr,
            Container::LazyDependency<Shop::ShopManager>(std::weak_ptr<Container::IServiceProvider>()),
            nullptr, nullptr,
            Container::LazyDependency<Shop::IIapManager>(std::weak_ptr<Container::IServiceProvider>()),
            Container::LazyDependency<TimeManagement::IDayRestored>(
                std::weak_ptr<Container::IServiceProvider>())) {}

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  [[nodiscard]] bool HasSubscription() const { return state_ && state_->HasSubscription; }
  // Refused with a warning while one runs.
  void Buy(const SubscriptionData& subscriptionData);
  // A subscription completed while nobody waited (the shop credited its reward when due).
  void ApplyPostponedPurchase(const SubscriptionData& subscriptionData);
  // Pays the daily reward once it is due, times the whole intervals passed since, plus one.
  void TryGetDailyReward();
  // The plan at that place in table order; none, with an error, past the end.
  [[nodiscard]] const SubscriptionData* GetSubscriptionData(int32_t index) const;
  [[nodiscard]] std::string GetCost(const SubscriptionData& subscriptionData) const;
  // Clears the subscription when the store says every plan ended; at start and at each daily reset.
  void CheckExpiry();

  Signal<> Purchased;

  void Dispose() override;

 protected:
  void CreateNewState() override { state_ = std::make_shared<SubscriptionState>(); }
  void OnStateLoaded() override;

 private:
  void Activate(const SubscriptionData* subscriptionData);

  std::shared_ptr<Defaults::DefsManager> defs_;
  Container::LazyDependency<Shop::ShopManager> shop_;
  std::shared_ptr<Rewards::RewardsManager> rewards_;
  std::shared_ptr<TimeManagement::TimeTool> time_;
  Container::LazyDependency<Shop::IIapManager> iap_;
  Container::LazyDependency<TimeManagement::IDayRestored> day_;
  Connection dayConnection_;
  Connection readyConnection_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace TW::RH::CoreLogic::Subscription
