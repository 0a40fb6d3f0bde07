/*
 * Drives one saved flag through its life: a purchase, finished at once or postponed, sets it
 * through Activate, and CheckExpiry clears it when the store reports no running plan. Activate
 * saves before it notifies listeners, and the daily payout depends on both the flag and a saved
 * due time. OnStateLoaded connects the signals that trigger the expiry check; Dispose cuts them
 * and disarms a purchase callback that is still pending.
 */
#include "CoreLogic/Subscription/SubscriptionStateManager.h"

#include <fmt/format.h>

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/PurchaseEvents.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "CoreLogic/Shop/ShopManager.h"

namespace TW::RH::CoreLogic::Subscription {

// The lazy shop, store and day service are stored unresolved; the methods call Value() when they
// need one and test the result for null.
SubscriptionStateManager::SubscriptionStateManager(
    std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
    std::shared_ptr<Defaults::DefsManager> defs, Container::LazyDependency<Shop::ShopManager> shop,
    std::shared_ptr<Rewards::RewardsManager> rewards, std::shared_ptr<TimeManagement::TimeTool> time,
    Container::LazyDependency<Shop::IIapManager> iap,
    Container::LazyDependency<TimeManagement::IDayRestored> day)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      defs_(std::move(defs)),
      shop_(std::move(shop)),
      rewards_(std::move(rewards)),
      time_(std::move(time)),
      iap_(std::move(iap)),
      day_(std::move(day)) {}

void SubscriptionStateManager::OnStateLoaded() {
  if (const auto day = day_.Value())
    dayConnection_ = day->DayRestoredSignal().Connect([this] { CheckExpiry(); });
  // At start the store can answer once it is ready.
  if (const auto iap = iap_.Value())
    readyConnection_ = iap->OnPricesUpdated.Connect([this] { CheckExpiry(); });
}

void SubscriptionStateManager::Dispose() {
  // Both slots capture a bare `this`, so they must be disconnected before the object goes away.
  dayConnection_.Disconnect();
  readyConnection_.Disconnect();
  // Drops the one strong reference, so the weak copy held by a purchase callback expires and a
  // late result is ignored.
  alive_.reset();
}

void SubscriptionStateManager::CheckExpiry() {
  if (!state_->HasSubscription) return;
  const auto iap = iap_.Value();
  const auto catalogue = defs_ ? defs_->IapDataContainer() : nullptr;
  // Before the store is ready it knows nothing: the saved flag stands until it can be asked.
  if (!iap || !iap->IsInitialized() || !catalogue) return;
  const int64_t now = time_ ? time_->GetTimestamp().value : 0;
  // One running plan is enough to keep the flag. A plan without an expiry, or with one equal to
  // now, counts as ended; an empty table therefore clears the flag too.
  for (const auto& [id, plan] : catalogue->Subscriptions) {
    const auto expiry = iap->GetSubscriptionExpiry(iap->GetStoreProductId(plan.productStoreId_));
    if (expiry && *expiry > now) return;
  }
  LogDebug("The subscription lapsed");
  state_->HasSubscription = false;
  Save();
}

void SubscriptionStateManager::Buy(const SubscriptionData& subscriptionData) {
  if (HasSubscription()) {
    Debug::LogWarning("Already has subscription, can't purchase: " + subscriptionData.ID());
    return;
  }
  const auto shop = shop_.Value();
  if (!shop) return;
  shop->TryToPurchase(
      subscriptionData, [this, alive = std::weak_ptr<int>(alive_)](const Shop::IapResult& result) {
        // The weak token is tested before any member is touched, because the result can arrive
        // after Dispose.
        if (alive.expired() || !result.IsSuccess()) return;
        const auto* data = dynamic_cast<const SubscriptionData*>(result.StoreEntity);
        if (data == nullptr) Debug::LogError("iap.StoreEntity isn't the SubscriptionData");
        const auto catalogue = defs_ ? defs_->IapDataContainer() : nullptr;
        // Missing reward data skips just the payout; the activation below still happens.
        if (rewards_ && catalogue && catalogue->SubscriptionCommonData) {
          const auto& common = *catalogue->SubscriptionCommonData;
          Rewards::RewardTable reward;
          for (const auto& [key, amount] : common.InstantReward) reward[key] = amount;
          Rewards::RewardPopupEvent popup;
          popup.LocalizationKey = common.InstantRewardLocalizationKey;
          rewards_->ApplyRewardWithShowing(reward, SubscriptionInstantReward, std::move(popup));
        }
        Activate(data);
      });
}

// Runs the activation alone: no instant reward, and no check of the flag, so listeners are
// notified even when it was already set.
void SubscriptionStateManager::ApplyPostponedPurchase(const SubscriptionData& subscriptionData) {
  Activate(&subscriptionData);
}

void SubscriptionStateManager::Activate(const SubscriptionData* subscriptionData) {
  state_->HasSubscription = true;
  // Flag and save come first, so a listener that asks HasSubscription already gets true.
  Save();
  Purchased.Emit();
  PushEvent(SubscriptionEvent{subscriptionData});
}

void SubscriptionStateManager::TryGetDailyReward() {
  if (!HasSubscription()) return;
  const auto catalogue = defs_ ? defs_->IapDataContainer() : nullptr;
  if (!catalogue || !catalogue->SubscriptionCommonData || !rewards_) return;
  const auto& common = *catalogue->SubscriptionCommonData;
  const int64_t now = time_ ? time_->GetTimestamp().value : 0;
  const int64_t next = state_->NextDailyReward;
  // Widened before multiplying: in 32 bits the milliseconds would overflow from 597 hours up.
  const int64_t interval = int64_t{common.DailyRewardUpdateHours} * 3600000;
  if (now < next) return;
  // A first collection (due time 0) counts from now and pays once, not for every interval since
  // 1970.
  const int64_t from = next == 0 ? now : next;
  // An interval of 0 would divide by zero: count it as one collection.
  const int64_t times = interval > 0 ? (now - from) / interval + 1 : 1;
  Rewards::RewardTable reward;
  for (const auto& [key, amount] : common.DailyReward) reward[key] = static_cast<int32_t>(amount * times);
  Rewards::RewardPopupEvent popup;
  popup.LocalizationKey = common.DailyRewardLocalizationKey;
  rewards_->ApplyRewardWithShowing(reward, SubscriptionDailyReward, std::move(popup));
  // Counted from now, not from the old due time: in that example the 2 leftover hours are dropped
  // and the next reward is due in 24 hours.
  state_->NextDailyReward = now + interval;
  Save();
}

// The pointer refers into the catalogue's own table and must not be kept longer than that table. A
// missing catalogue ends in the same error as a bad index.
const SubscriptionData* SubscriptionStateManager::GetSubscriptionData(int32_t index) const {
  const auto catalogue = defs_ ? defs_->IapDataContainer() : nullptr;
  if (catalogue && index >= 0 && static_cast<size_t>(index) < catalogue->Subscriptions.size())
    return &(catalogue->Subscriptions.begin() + index)->second;
  Debug::LogError(fmt::format("Can't find subscription with index: {0}", index));
  return nullptr;
}

std::string SubscriptionStateManager::GetCost(const SubscriptionData& subscriptionData) const {
  const auto shop = shop_.Value();
  // Without a shop the plan's default price stands in, so there is still a text to show.
  return shop ? shop->GetCost(subscriptionData) : subscriptionData.DefaultStorePrice();
}

}  // namespace TW::RH::CoreLogic::Subscription

namespace TW::RH::CoreLogic::Container {

void RegisterSubscriptionStateManager(ServiceCollection& services) {
  services.AddSingleton<Subscription::SubscriptionStateManager>();
}

}  // namespace TW::RH::CoreLogic::Container
