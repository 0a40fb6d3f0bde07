// The rules layer's one gate to rewarded advertising: a request names its placement, what it pays and
// how much; the answer comes once, through the caller's callback, from the installed provider.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "CoreLogic/Advertisement/AdvertisingPlacementType.h"
#include "CoreLogic/Advertisement/IAdvertisementProvider.h"
#include "CoreLogic/Advertisement/TypeReward.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/ISetup.h"
#include "CoreLogic/Manager.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"

namespace TW::RH::CoreLogic::Advertisement {

class AdvertisementManager final : public Manager, public ISetup {
 public:
  static constexpr int32_t kSetupOrder = 9996;
  // The placement name of every rewarded request.
  static constexpr std::string_view VideoRewarded = "VideoRewarded";

  // The subscription is looked up when first asked about: a container without one has no subscriber.
  AdvertisementManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                       std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                       Container::LazyDependency<Subscription::SubscriptionStateManager> subscription)
      : Manager(std::move(state), std::move(log), std::move(eventManager)),
        subscription_(std::move(subscription)) {}

  // Its place among the set-ups is kept for the pacing and allowance records it will own; nothing to
  // set up for the rewarded gate.
  void Setup() override {}

  // The container's owner installs the provider after building the container; until then no ad is shown.
  void SetProvider(std::shared_ptr<IAdvertisementProvider> provider) { provider_ = std::move(provider); }

  // False, with `callback` (false) already called, when no provider is installed or it cannot show an
  // ad for the placement. Otherwise true, and `callback` gets the outcome later; a paid one is announced
  // with RewardedAdComplete after the callback.
  bool TryToShowRewarded(std::string_view namePlacement, std::function<void(bool)> callback,
                         AdvertisingPlacementType advertisingPlacementType, TypeReward rewardType,
                         int64_t amount);

  // Whether a banner may be shown now; the provider's banner is switched to the same answer. Banners go
  // only to the countries their groups list, and nothing looks the player's country up on this machine:
  // the country check fails, so the answer is no and the provider's banner stays off.
  bool CanShowBanner() {
    if (!provider_) return false;
    provider_->SetBannerEnabled(false);
    return provider_->BannerEnabled();
  }

  // The player has a subscription.
  [[nodiscard]] bool SubscriptionEnabled() const {
    const auto subscription = subscription_.Value();
    return subscription && subscription->HasSubscription();
  }

  void Dispose() override {}

 private:
  std::shared_ptr<IAdvertisementProvider> provider_;
  Container::LazyDependency<Subscription::SubscriptionStateManager> subscription_;
};

}  // namespace TW::RH::CoreLogic::Advertisement
