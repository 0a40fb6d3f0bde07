// The rules layer's one gate to advertising: a rewarded request names its placement, what it pays and
// how much; the answer comes once, through the caller's callback, from the installed provider. It also
// paces interstitials: none for OfferMinTimeSec after the start, after a rewarded request went to the
// provider, or after another interstitial.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "CoreLogic/Advertisement/AdvertisingPlacementType.h"
#include "CoreLogic/Advertisement/IAdvertisementProvider.h"
#include "CoreLogic/Advertisement/TypeReward.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/ISetup.h"
#include "CoreLogic/Manager.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "CoreLogic/TimeManagement/Timestamp.h"

namespace TW::RH::CoreLogic::Defaults {
class DefsManager;
}

namespace TW::RH::CoreLogic::Advertisement {

class AdvertisementManager final : public Manager, public ISetup {
 public:
  static constexpr int32_t kSetupOrder = 9996;
  // The placement name of every rewarded request, and of every interstitial request.
  static constexpr std::string_view VideoRewarded = "VideoRewarded";
  static constexpr std::string_view Interstitial = "Interstitial";
  // The interstitial block when the definitions give none, in seconds.
  static constexpr int32_t kDefaultOfferMinTimeSec = 120;

  // The placements the game knows and what each one pays, in order; "Default" stands for the rest.
  struct Placement {
    std::string_view Name;
    TypeReward Reward;
  };
  static constexpr std::string_view DefaultPlacement = "Default";
  static constexpr std::array<Placement, 17> kPlacements = {{
      {"Default", TypeReward::Miss},
      {"RewardedVideoFewAds", TypeReward::Miss},
      {"endofgamerun", TypeReward::Miss},
      {"RewardedEndOfGameRun", TypeReward::MaterialsAndSoft},
      {"TimeReward", TypeReward::MaterialsAndSoft},
      {"UpgradeEquip", TypeReward::Soft},
      {"NewLocation", TypeReward::Miss},
      {"GetEnergy", TypeReward::Energy},
      {"SpinningWheel", TypeReward::Soft},
      {"RevivePlayer", TypeReward::ExtraLife},
      {"Engineer", TypeReward::Miss},
      {"NewSkillRoll", TypeReward::Miss},
      {"GrLocation", TypeReward::Miss},
      {"GrChests", TypeReward::Miss},
      {"FreeHardCurrency", TypeReward::Miss},
      {"GrRewards1", TypeReward::Miss},
      {"GrRewards2", TypeReward::Miss},
  }};

  // Collaborators are looked up when first asked about: a container without a subscription has no
  // subscriber, one without the configuration has additional adverts off, one without a clock or
  // definitions paces interstitials from the zero time with the default block.
  AdvertisementManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                       std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                       Container::LazyDependency<Subscription::SubscriptionStateManager> subscription,
                       Container::LazyDependency<const Configurations::MainConfig> config,
                       Container::LazyDependency<const TimeManagement::TimeTool> time,
                       Container::LazyDependency<Defaults::DefsManager> defs)
      : Manager(std::move(state), std::move(log), std::move(eventManager)),
        subscription_(std::move(subscription)),
        config_(std::move(config)),
        time_(std::move(time)),
        defs_(std::move(defs)) {}

  // Starts the interstitial block of the start.
  void Setup() override;

  // The container's owner installs the provider after building the container; until then no ad is shown.
  void SetProvider(std::shared_ptr<IAdvertisementProvider> provider) { provider_ = std::move(provider); }

  // False, with `callback` (false) already called, when no provider is installed or it cannot show an
  // ad for the placement. Otherwise true, and `callback` gets the outcome later; a paid one is announced
  // with RewardedAdComplete after the callback.
  bool TryToShowRewarded(std::string_view namePlacement, std::function<void(bool)> callback,
                         AdvertisingPlacementType advertisingPlacementType, TypeReward rewardType,
                         int64_t amount);

  // The configuration's additional-adverts switch; the revive window asks it before an interstitial.
  [[nodiscard]] bool IsAdditionalAdsEnable() const {
    const auto config = config_.Value();
    return config && config->AdditionalAds;
  }
  // False inside the interstitial block and when the provider has none loaded (it is then asked to load
  // one); otherwise true.
  [[nodiscard]] bool CanShowInterstitial(std::string_view namePlacement);
  // When one can be shown: the provider shows it, the block starts again, and true; `callback` (may be
  // empty) then gets whether it was watched, and a watched one is announced with InterstitialAdComplete
  // after the callback. Otherwise false and nothing is called.
  bool TryToShowInterstitial(std::string_view namePlacement, std::function<void(bool)> callback = {});
  // Seconds of the interstitial block.
  [[nodiscard]] int32_t OfferMinTimeSec() const;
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
  [[nodiscard]] TimeManagement::Timestamp Now() const;
  void BlockInterstitials();

  std::shared_ptr<IAdvertisementProvider> provider_;
  Container::LazyDependency<Subscription::SubscriptionStateManager> subscription_;
  Container::LazyDependency<const Configurations::MainConfig> config_;
  Container::LazyDependency<const TimeManagement::TimeTool> time_;
  Container::LazyDependency<Defaults::DefsManager> defs_;
  // No interstitial before this moment; kept in memory only.
  TimeManagement::Timestamp interstitialTimer_;
};

}  // namespace TW::RH::CoreLogic::Advertisement
