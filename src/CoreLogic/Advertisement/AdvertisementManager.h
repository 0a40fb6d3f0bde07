// The rules layer's one gate to advertising. A rewarded request names its placement, what it pays and
// how much; a benefit (the premium battle pass, a subscription, the no-ads purchase) grants it at once
// without an ad; otherwise the game stands still (time scale 0) behind the modal blocker while the
// provider shows it, and the answer comes once, through the caller's callback. It also paces
// interstitials and offer moments, switches the banner, fronts the app-open ad and keeps the daily
// allowances of ad-funded actions.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Signal.h"
#include "CoreLogic/Advertisement/AdvertisingCommonData.h"
#include "CoreLogic/Advertisement/AdvertisingOptionsData.h"
#include "CoreLogic/Advertisement/AdvertisingPlacementType.h"
#include "CoreLogic/Advertisement/IAdvertisementManager.h"
#include "CoreLogic/Advertisement/IAdvertisementProvider.h"
#include "CoreLogic/Advertisement/TypeReward.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/ITickable.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/Timestamp.h"

namespace TW::RH::CoreLogic::Configurations {
struct MainConfig;
}
namespace TW::RH::CoreLogic::Container {
class ServiceProvider;
}
namespace TW::RH::CoreLogic::TimeManagement {
class TimeTool;
class IDayRestored;
}  // namespace TW::RH::CoreLogic::TimeManagement
namespace TW::RH::CoreLogic::Defaults {
class DefsManager;
}
namespace TW::RH::CoreLogic::Subscription {
class SubscriptionStateManager;
}
namespace TW::RH::CoreLogic::NoAds {
class NoAdsManager;
}
namespace TW::RH::CoreLogic::AppOpen {
class AppOpenManager;
}
namespace TW::RH::CoreLogic::UserIP {
class UserIpManager;
}
namespace TW::RH::CoreLogic::BattlePass {
class IBattlePassFeatures;
}
namespace TW::RH::CoreLogic::BattleLogic {
class IBattleProgression;
class IBattleManager;
}  // namespace TW::RH::CoreLogic::BattleLogic
namespace TW::RH::CoreLogic::Shop {
class IPurchaseScreen;
}
namespace TW::RH::CoreLogic::Advertisement::BannersData {
struct BannersDataContainer;
}
namespace TW::RH::CoreLogic::Inventory {
struct InventoryItem;
}

namespace TW::RH::CoreLogic::Advertisement {
struct AdvertisementState;
}

namespace TW::RH::CoreLogic {
extern template class StateManager<Advertisement::AdvertisementState>;
}

namespace TW::RH::CoreLogic::Advertisement {

class AdvertisingRewardsManager;

class AdvertisementManager final : public StateManager<AdvertisementState>,
                                   public ITickable,
                                   public IAdvertisementManager {
 public:
  static constexpr std::string_view kFullTypeName = "CoreLogic.Advertisement.AdvertisementManager";
  static constexpr int32_t kSetupOrder = 9996;
  // Placement names: every rewarded request passes VideoRewarded, every interstitial Interstitial; the
  // others name rows of kPlacements.
  static constexpr std::string_view VideoRewarded = "VideoRewarded";
  static constexpr std::string_view Interstitial = "Interstitial";
  static constexpr std::string_view SkippableEndGameRun = "endofgamerun";
  static constexpr std::string_view RewardedEndGameRun = "RewardedEndOfGameRun";
  static constexpr std::string_view RewardedTimeBonus = "TimeReward";
  static constexpr std::string_view FreeCurrency = "FreeHardCurrency";
  static constexpr std::string_view MercenaryAltarReward = "MercenaryAltar";
  static constexpr std::string_view MercenaryAltarBannerReward = "MercenaryAltarBanner";
  static constexpr std::string_view StartRun = "NewLocation";
  static constexpr std::string_view Default = "Default";
  // The block of interstitials and offers when the definitions give none, in seconds.
  static constexpr int32_t kDefaultOfferMinTimeSec = 120;
  // Every tenth completed ad (the 9th, 19th ...) the provider's cache is dropped.
  static constexpr int32_t ClearCacheInterval = 10;

  // Collaborators are looked up when first asked about; a missing one reads as "no": no subscription,
  // no premium pass, no no-ads purchase, additional adverts off, no country, hero level 0, the zero time.
  // Without the screen the provider is asked at once (rule tests); with it the game stops around the ad.
  struct Services {
    Container::LazyDependency<Subscription::SubscriptionStateManager> Subscription;
    Container::LazyDependency<const Configurations::MainConfig> Config;
    Container::LazyDependency<const TimeManagement::TimeTool> Time;
    Container::LazyDependency<Defaults::DefsManager> Defs;
    Container::LazyDependency<NoAds::NoAdsManager> NoAds;
    Container::LazyDependency<AppOpen::AppOpenManager> AppOpen;
    Container::LazyDependency<UserIP::UserIpManager> UserIp;
    Container::LazyDependency<const BannersData::BannersDataContainer> Banners;
    Container::LazyDependency<BattlePass::IBattlePassFeatures> BattlePass;
    Container::LazyDependency<BattleLogic::IBattleProgression> Progression;
    Container::LazyDependency<BattleLogic::IBattleManager> Battle;
    Container::LazyDependency<Shop::IPurchaseScreen> Screen;
    Container::LazyDependency<AdvertisingRewardsManager> Rewards;
    Container::LazyDependency<TimeManagement::IDayRestored> DayRestoredSource;

    [[nodiscard]] static Services From(const std::weak_ptr<Container::IServiceProvider>& provider);
  };

  // The placements the game knows and what each one pays, in order; "Default" stands for the rest.
  struct Placement {
    std::string_view Name;
    TypeReward Reward;
  };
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

  AdvertisementManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                       std::shared_ptr<CoreLogic::Events::EventManager> eventManager, Services services);
  // The container's way to build it: the state provider and the bus are required, the rest looked up.
  [[nodiscard]] static std::shared_ptr<AdvertisementManager> Create(Container::ServiceProvider& provider);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // The container's owner installs the provider after building the container; until then no ad is shown.
  void SetProvider(std::shared_ptr<IAdvertisementProvider> provider) { provider_ = std::move(provider); }
  [[nodiscard]] const std::shared_ptr<IAdvertisementProvider>& Provider() const { return provider_; }

  // True when the request was granted by a benefit (the callback has then already had true) or an ad is
  // on its way (the callback gets the outcome later, exactly once). False when no ad can be shown: the
  // callback has then already had false. A paid request is announced with RewardedAdComplete after the
  // callback.
  bool TryToShowRewarded(std::string_view namePlacement, std::function<void(bool)> callback,
                         AdvertisingPlacementType advertisingPlacementType, TypeReward rewardType,
                         int64_t amount);
  [[nodiscard]] bool IsRewardedAdsAvailable(std::string_view namePlacement);
  // A rewarded ad is being prepared or shown: the game stands still until the provider answers.
  [[nodiscard]] bool IsRewardedShowing() const { return pending_.has_value(); }

  [[nodiscard]] bool CanShowInterstitial(std::string_view namePlacement);
  // When one can be shown: the provider shows it, the block starts again, and true; `callback` (may be
  // empty) then gets whether it was watched. Otherwise false and nothing is called.
  bool TryToShowInterstitial(std::string_view namePlacement, std::function<void(bool)> callback = {});

  // Whether a banner may be shown now; the provider's banner is switched to the answer.
  bool CanShowBanner();

  // The app-open ad after the first chapter started, and when the app returns from the background (the
  // return request waits one tick).
  void TryToShowAppOpenAd();
  void TryToShowAppReOpenAd();

  // Offer pacing: writing the counter closes CanShowOffer for OfferMinTimeSec.
  [[nodiscard]] int32_t OfferCounter() const;
  void SetOfferCounter(int32_t value);
  [[nodiscard]] bool CanShowOffer() const { return lastShowOfferTime_.value < Now().value; }
  [[nodiscard]] int32_t OfferMinTimeSec() const;

  [[nodiscard]] int32_t AdsCounter() const;
  [[nodiscard]] bool HasImmediatelyShowAdvertisingPlacements() const;
  [[nodiscard]] int32_t InterstitialCounter() const;
  [[nodiscard]] bool BattlePassEnabled() const;
  [[nodiscard]] bool SubscriptionEnabled() const;
  [[nodiscard]] bool NoAdsEnabled() const;
  // The configuration's additional-adverts switch; the revive, fortune and finish views ask it before an
  // interstitial.
  [[nodiscard]] bool IsAdditionalAdsEnable() const;
  [[nodiscard]] const AdvertisingOptionsData* AdvertisingData() const;
  [[nodiscard]] const Advertisement::AdvertisingCommonData* AdvertisingCommonData() const;

  // Set by the developer panel: no rewarded ad and no interstitial while true (benefits still grant).
  bool IsCheatOff = false;

  // ---- daily allowances and ad rewards -----------------------------------------------------------
  // Currency-for-ad views left today; writing a negative value is ignored.
  [[nodiscard]] int32_t CountAvailableShowCurrencyAd() const;
  void SetCountAvailableShowCurrencyAd(int32_t value);
  [[nodiscard]] int32_t CountAvailableAdsUpgrade() const override;
  void SetCountAvailableAdsUpgrade(int32_t value);
  // The free-currency window pays what its ad earned through one of these. A hook called with no view
  // left today credits nothing and answers false (the window does not offer the ad then).
  bool OnSoftCurrencyByAdsShowed(int64_t amount);
  bool OnHardCurrencyByAdsShowed(int64_t amount);
  bool OnFestivalCurrencyByAdsShowed(int64_t amount);
  bool OnAmethystCurrencyByAdsShowed(int64_t amount);
  bool OnMaterialByAdsShowed(const Inventory::InventoryItem& item);
  [[nodiscard]] bool IsFreeHardCurrencyAvailable() const;
  [[nodiscard]] bool IsFreeSessionAvailable() const;
  void OnFreeSessionStarted();
  // Consumes one draw of the battle session's generator when additional adverts are on.
  [[nodiscard]] bool CanShowRewardedEndGameRun() const;
  [[nodiscard]] int32_t RiseBonusRewardTime() const;
  // The daily reset: refills the allowances.
  void OnDayRestored();
  // The reward kind analytics reports for a placement name; names not in the table read as "Default".
  [[nodiscard]] static TypeReward RewardTypeOfPlacement(std::string_view placement);

  Signal<> DayRestored;
  Signal<> CountAvailableChange;

  // Steps the rewarded show: one frame after the blocker the time scale goes to 0, one more and the
  // provider is asked; a return request for the app-open ad waits one tick too.
  void Tick(TimeManagement::Timestamp now) override;

  void Dispose() override;

 protected:
  void OnSetup() override;
  void CreateNewState() override;
  void OnStateLoaded() override;

 private:
  struct PendingRewarded {
    std::string placement;
    std::function<void(bool)> callback;
    AdvertisingPlacementType placementType{};
    TypeReward rewardType{};
    int64_t amount = 0;
    int32_t step = 0;
    float lastTimeScale = 1.0f;
    bool screenTaken = false;
  };

  [[nodiscard]] TimeManagement::Timestamp Now() const;
  [[nodiscard]] TimeManagement::Timestamp NowPlusBlock() const;
  [[nodiscard]] bool InterstitialsOffByBenefit() const;
  [[nodiscard]] bool SkipsRewardedByBenefit() const;
  void ShowOnProvider();
  void OnRewardedFinished(uint64_t request, bool success);
  void FinishBookkeeping(bool success, const std::function<void(bool)>& callback);
  void SetAdsCounter(int32_t value);
  bool SpendCurrencyView();

  Services services_;
  std::shared_ptr<IAdvertisementProvider> provider_;
  TimeManagement::Timestamp interstitialTimer_;
  TimeManagement::Timestamp lastShowOfferTime_;
  std::optional<PendingRewarded> pending_;
  uint64_t lastRequest_ = 0;
  bool reOpenRequested_ = false;
  Connection dayRestoredConnection_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace TW::RH::CoreLogic::Advertisement
