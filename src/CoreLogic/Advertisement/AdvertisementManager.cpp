/*
 * Decides whether an ad may run, runs it through the ad provider and accounts for the result. A
 * rewarded request either completes at once through a benefit or becomes the single pending
 * request, which Tick moves on until the provider answers; the bookkeeping, the caller's callback
 * and the completion event follow. Interstitials are held back by a timer that rewarded requests
 * and shown interstitials both restart. The saved state carries the counters and the daily
 * allowances, which are refilled when a new day is signalled. Collaborators are looked up when
 * needed, and a missing one is tolerated.
 */
#include "CoreLogic/Advertisement/AdvertisementManager.h"

#include <algorithm>
#include <string>

#include "Common/SystemRandom.h"
#include "CoreLogic/Advertisement/AdvertisementState.h"
#include "CoreLogic/Advertisement/AdvertisingRewardsManager.h"
#include "CoreLogic/Advertisement/BannersData/BannersDataContainer.h"
#include "CoreLogic/Advertisement/Events/AdvertisementEvents.h"
#include "CoreLogic/AppOpen/AppOpenEvents.h"
#include "CoreLogic/AppOpen/AppOpenManager.h"
#include "CoreLogic/BattleLogic/IBattleManager.h"
#include "CoreLogic/BattleLogic/IBattleProgression.h"
#include "CoreLogic/BattlePass/IBattlePassFeatures.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/NoAds/NoAdsManager.h"
#include "CoreLogic/Shop/IPurchaseScreen.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"
#include "CoreLogic/TimeManagement/IDayRestored.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "CoreLogic/UserIP/UserIpManager.h"

namespace TW::RH::CoreLogic {
// Explicit instantiation: the base class's code for this state is generated here, where
// AdvertisementState is a complete type.
template class StateManager<Advertisement::AdvertisementState>;
}

namespace TW::RH::CoreLogic::Advertisement {

// The values are given by position, so their order must match the order of the members in
// Services. The provider is held weakly, so the manager doesn't keep the container alive.
AdvertisementManager::Services AdvertisementManager::Services::From(
    const std::weak_ptr<Container::IServiceProvider>& provider) {
  return {Container::LazyDependency<Subscription::SubscriptionStateManager>(provider),
          Container::LazyDependency<const Configurations::MainConfig>(provider),
          Container::LazyDependency<const TimeManagement::TimeTool>(provider),
          Container::LazyDependency<Defaults::DefsManager>(provider),
          Container::LazyDependency<NoAds::NoAdsManager>(provider),
          Container::LazyDependency<AppOpen::AppOpenManager>(provider),
          Container::LazyDependency<UserIP::UserIpManager>(provider),
          Container::LazyDependency<const BannersData::BannersDataContainer>(provider),
          Container::LazyDependency<BattlePass::IBattlePassFeatures>(provider),
          Container::LazyDependency<BattleLogic::IBattleProgression>(provider),
          Container::LazyDependency<BattleLogic::IBattleManager>(provider),
          Container::LazyDependency<Shop::IPurchaseScreen>(provider),
          Container::LazyDependency<AdvertisingRewardsManager>(provider),
          Container::LazyDependency<TimeManagement::IDayRestored>(provider)};
}

AdvertisementManager::AdvertisementManager(std::shared_ptr<StateLoading::IStateProvider> state,
                                           std::shared_ptr<ILog> log,
                                           std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                           Services services)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      services_(std::move(services)) {}

std::shared_ptr<AdvertisementManager> AdvertisementManager::Create(Container::ServiceProvider& provider) {
  return std::make_shared<AdvertisementManager>(
      provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetService<ILog>(),
      provider.GetRequiredService<CoreLogic::Events::EventManager>(),
      Services::From(provider.weak_from_this()));
}

// ---- set-up ----------------------------------------------------------------------------------------

void AdvertisementManager::OnSetup() {
  // Without a day source the manager still works, but nothing here refills the daily allowances.
  if (const auto days = services_.DayRestoredSource.Value()) {
    dayRestoredConnection_ = days->DayRestoredSignal().Connect([this] { OnDayRestored(); });
  }
}

// A new player starts with a full day's allowances. Without the options record the state keeps its
// own defaults.
void AdvertisementManager::CreateNewState() {
  state_ = std::make_shared<AdvertisementState>();
  if (const auto* options = AdvertisingData()) {
    state_->CountShowedAdsCurrency = options->AmountAdsHardCurrency();
    state_->CountShowedAdsUpgradedEquip = options->MaxCountAdsDemonstrationForUpgrade();
    state_->FreeDailySessionsLeft = options->FreeSessionsDailyCount();
  }
}

void AdvertisementManager::OnStateLoaded() {
  // A load opens with a blocked period, so no interstitial can appear in the first OfferMinTimeSec
  // seconds. The timer isn't part of the saved state and has to be set again here.
  interstitialTimer_ = NowPlusBlock();
}

void AdvertisementManager::Dispose() {
  // The slot holds a bare pointer to this manager, so the connection must be given up before the
  // manager goes.
  dayRestoredConnection_ = {};
}

// ---- reading the collaborators ---------------------------------------------------------------------

TimeManagement::Timestamp AdvertisementManager::Now() const {
  const auto time = services_.Time.Value();
  return time ? time->GetTimestamp() : TimeManagement::Timestamp();
}

TimeManagement::Timestamp AdvertisementManager::NowPlusBlock() const {
  // Seconds become milliseconds: a 60 second block adds 60000. The cast comes before the
  // multiplication because a 32-bit product would overflow above about 2.1 million seconds.
  return TimeManagement::Timestamp(Now().value + static_cast<int64_t>(OfferMinTimeSec()) * 1000);
}

// The pointer is borrowed from the definitions and may be null. Callers read it on the spot and
// don't keep it.
const AdvertisingOptionsData* AdvertisementManager::AdvertisingData() const {
  const auto defs = services_.Defs.Value();
  const auto& common = defs ? defs->CommonData() : nullptr;
  return common && common->AdvertisingData() ? &*common->AdvertisingData() : nullptr;
}

const Advertisement::AdvertisingCommonData* AdvertisementManager::AdvertisingCommonData() const {
  const auto defs = services_.Defs.Value();
  const auto& common = defs ? defs->CommonData() : nullptr;
  return common && common->AdvertisingCommonData() ? &*common->AdvertisingCommonData() : nullptr;
}

int32_t AdvertisementManager::OfferMinTimeSec() const {
  const auto* common = AdvertisingCommonData();
  return common ? common->OfferMinTimeSec : kDefaultOfferMinTimeSec;
}

bool AdvertisementManager::BattlePassEnabled() const {
  const auto pass = services_.BattlePass.Value();
  return pass && pass->IsPremiumEnabled();
}

bool AdvertisementManager::SubscriptionEnabled() const {
  const auto subscription = services_.Subscription.Value();
  return subscription && subscription->HasSubscription();
}

bool AdvertisementManager::NoAdsEnabled() const {
  const auto noAds = services_.NoAds.Value();
  return noAds && noAds->IsEnable();
}

bool AdvertisementManager::IsAdditionalAdsEnable() const {
  const auto config = services_.Config.Value();
  return config && config->AdditionalAds;
}

// The battle pass and the subscription count only if the definitions grant them this benefit.
// NoAds needs no such flag and counts even when the common record is absent.
bool AdvertisementManager::SkipsRewardedByBenefit() const {
  if (const auto* common = AdvertisingCommonData()) {
    if (BattlePassEnabled() && common->HasBattlePassSkipRewarded) return true;
    if (SubscriptionEnabled() && common->HasSubscriptionSkipRewarded) return true;
  }
  return NoAdsEnabled();
}

bool AdvertisementManager::InterstitialsOffByBenefit() const {
  if (const auto* common = AdvertisingCommonData()) {
    if (BattlePassEnabled() && common->HasBattlePassDisableInterstitials) return true;
    if (SubscriptionEnabled() && common->HasSubscriptionDisableInterstitials) return true;
  }
  return NoAdsEnabled();
}

// ---- rewarded ------------------------------------------------------------------------------------

bool AdvertisementManager::IsRewardedAdsAvailable(std::string_view namePlacement) {
  // IsCheatOff, when set, makes both rewarded videos and interstitials unavailable, whatever the
  // provider has ready.
  return !IsCheatOff && provider_ && provider_->CanShowRewarded(namePlacement);
}

// True means the request was granted or has begun, not that a video was watched; the outcome
// reaches the caller through the callback. On false the callback has already been given false, so
// a caller must not handle the refusal twice.
bool AdvertisementManager::TryToShowRewarded(std::string_view namePlacement,
                                             std::function<void(bool)> callback,
                                             AdvertisingPlacementType advertisingPlacementType,
                                             TypeReward rewardType, int64_t amount) {
  if (SkipsRewardedByBenefit()) {
    // The benefit path counts as a watched ad: the counter rises, the callback gets true and the
    // completion event goes out, all before this method returns. It comes ahead of the pending
    // check, so it succeeds even while another request is waiting.
    FinishBookkeeping(true, callback);
    EventManager->PushEvent(
        Events::RewardedAdComplete{std::string(namePlacement), advertisingPlacementType, rewardType, amount});
    return true;
  }
  // One ad at a time: the blocker stops the interface from asking twice, and a second request that
  // comes anyway would otherwise leave the first caller without an answer.
  if (pending_ || !IsRewardedAdsAvailable(namePlacement)) {
    if (callback) callback(false);
    return false;
  }
  pending_ = PendingRewarded{std::string(namePlacement), std::move(callback), advertisingPlacementType,
                             rewardType, amount};
  // A rewarded video also restarts the interstitial block, counted from the request rather than
  // from the end of the video.
  interstitialTimer_ = NowPlusBlock();
  if (const auto screen = services_.Screen.Value()) {
    // The scale must be saved now, because a later Tick sets it to zero and OnRewardedFinished
    // puts this value back.
    pending_->lastTimeScale = screen->TimeScale();
    pending_->screenTaken = true;
    screen->ShowBlocker();
    pending_->step = 1;
    return true;
  }
  // With no screen there is nothing to cover or freeze, so the provider is called within this same
  // call.
  ShowOnProvider();
  return true;
}

// A request with a screen takes two ticks. Step 1 means the blocker is up: the first tick freezes
// time and sets step 2. The second tick hands the request to the provider, which sets step 3;
// later ticks then leave it alone until the answer comes.
void AdvertisementManager::Tick(TimeManagement::Timestamp) {
  if (reOpenRequested_) {
    // Cleared before the checks, so a request that can't be met now is dropped and not tried again
    // on the next tick.
    reOpenRequested_ = false;
    const auto appOpen = services_.AppOpen.Value();
    if (appOpen && appOpen->CanShowAppOpenOnReOpen()) {
      if (provider_ && provider_->CanShowAppOpen()) {
        appOpen->ResetData();
        provider_->ShowAppOpen();
        EventManager->PushEvent(AppOpen::ShowAppOpenEvent{});
      } else {
        LogDebug("App open not loaded");
      }
    }
  }
  if (!pending_ || pending_->step == 0) return;
  if (pending_->step == 1) {
    if (const auto screen = services_.Screen.Value()) screen->SetTimeScale(0.0f);
    pending_->step = 2;
    return;
  }
  if (pending_->step == 2) ShowOnProvider();
}

void AdvertisementManager::ShowOnProvider() {
  // The step is set before the provider is called, since OnRewardedFinished accepts an answer only
  // at step 3 and the provider might answer inside the call.
  pending_->step = 3;
  const uint64_t request = ++lastRequest_;
  // The weak token lets the callback notice that the manager is gone before it touches any member.
  const std::weak_ptr<int> alive = alive_;
  // The provider must answer once; a second or late answer of the same request is dropped, so the
  // caller is paid at most once.
  provider_->ShowRewarded(
      [this, alive, request](bool success) {
        if (alive.expired()) return;
        OnRewardedFinished(request, success);
      },
      pending_->placement);
}

void AdvertisementManager::OnRewardedFinished(uint64_t request, bool success) {
  // Drops answers that don't belong to the running request. If request 4 answers again while
  // request 5 is running, 4 differs from lastRequest_ and request 5 stays untouched.
  if (!pending_ || request != lastRequest_ || pending_->step != 3) return;
  // The request is moved out and cleared before any outside code runs, so the callback may ask for
  // another rewarded video without being refused as a second one.
  PendingRewarded finished = std::move(*pending_);
  pending_.reset();
  if (finished.screenTaken) {
    if (const auto screen = services_.Screen.Value()) {
      // Time and the blocker are restored on failure as well as success, and before the callback,
      // which therefore runs with the game's own time scale back in place.
      screen->SetTimeScale(finished.lastTimeScale);
      screen->HideBlocker();
    }
  }
  FinishBookkeeping(success, finished.callback);
  if (success)
    EventManager->PushEvent(Events::RewardedAdComplete{finished.placement, finished.placementType,
                                                       finished.rewardType, finished.amount});
}

// Shared by rewarded videos and interstitials. On success the counter rises first, so the event
// carries the new total and the callback already sees it; on failure only the callback runs.
void AdvertisementManager::FinishBookkeeping(bool success, const std::function<void(bool)>& callback) {
  if (success) {
    SetAdsCounter(AdsCounter() + 1);
    EventManager->PushEvent(Events::AdsWatchedEvent{AdsCounter()});
  }
  if (callback) callback(success);
}

void AdvertisementManager::SetAdsCounter(int32_t value) {
  // Setting the same value again does nothing, so the cache isn't cleared twice for one count.
  if (!state_ || state_->AdsCounter == value) return;
  state_->AdsCounter = value;
  // Clears on the last count of each interval: with an interval of 10 that is at 9, 19 and 29, not
  // at 10, 20 and 30.
  if (value % ClearCacheInterval == ClearCacheInterval - 1 && provider_) provider_->ClearCache();
}

// ---- interstitials -------------------------------------------------------------------------------

bool AdvertisementManager::CanShowInterstitial(std::string_view namePlacement) {
  // The timer and the benefits are checked first, so a blocked call neither asks the provider nor
  // makes it load anything.
  if (Now().value < interstitialTimer_.value || InterstitialsOffByBenefit() || !provider_) return false;
  if (provider_->CanShowInterstitial(namePlacement)) return !IsCheatOff;
  // This query has a side effect: when no interstitial is ready it starts loading one, so that a
  // later call can succeed. The present call still answers false.
  provider_->LoadInterstitial();
  return false;
}

bool AdvertisementManager::TryToShowInterstitial(std::string_view namePlacement,
                                                 std::function<void(bool)> callback) {
  if (!CanShowInterstitial(namePlacement)) return false;
  // The block starts when the ad is shown, so an interstitial that isn't watched to the end still
  // delays the next one.
  interstitialTimer_ = NowPlusBlock();
  const std::weak_ptr<int> alive = alive_;
  provider_->ShowInterstitial(
      [this, alive, callback = std::move(callback)](bool watched) {
        if (alive.expired()) return;
        // A watched interstitial raises the general ads counter here and then its own counter
        // below. The callback runs before the completion event is pushed.
        FinishBookkeeping(watched, callback);
        if (!watched) return;
        if (state_) ++state_->InterstitialCounter;
        EventManager->PushEvent(Events::InterstitialAdComplete{});
      },
      namePlacement);
  return true;
}

// ---- banner, app-open, offers ----------------------------------------------------------------------

bool AdvertisementManager::CanShowBanner() {
  // The country must be known and listed in at least one active group, with banners switched on as
  // a whole; otherwise the answer stays no.
  if (!AdvertisingData()) return false;
  bool country = false;
  const auto banners = services_.Banners.Value();
  const auto userIp = services_.UserIp.Value();
  if (banners && banners->CommonData.BannerEnabled && userIp && userIp->IsIpDefined() &&
      userIp->UserCountryKey()) {
    const std::string& key = *userIp->UserCountryKey();
    for (const auto& [id, group] : banners->BannersGroups) {
      if (group.IsActive && std::find(group.Geos.begin(), group.Geos.end(), key) != group.Geos.end()) {
        country = true;
        break;
      }
    }
  }
  if (!provider_) return country;
  const auto progression = services_.Progression.Value();
  const int32_t level = progression ? progression->ProgressionLevel() : 0;
  const int32_t least = banners ? banners->CommonData.LevelToStartBanner : 0;
  // The query also switches the provider's banner on or off. With a starting level of 5, a player
  // at level 4 turns it off and one at level 5 may have it. The provider's own reading is
  // returned, not the value just set.
  provider_->SetBannerEnabled(country && level >= least && !NoAdsEnabled());
  return provider_->BannerEnabled();
}

// The start-up ad is loaded and shown in one call, while the re-open ad is shown only if it is
// already loaded.
void AdvertisementManager::TryToShowAppOpenAd() {
  const auto appOpen = services_.AppOpen.Value();
  if (!appOpen || !appOpen->CanShowAppOpenOnStart()) return;
  if (provider_) provider_->ShowAppOpenWithLoad();
  EventManager->PushEvent(AppOpen::ShowAppOpenEvent{});
}

void AdvertisementManager::TryToShowAppReOpenAd() {
  // Only marks the request for the next Tick, so several calls between two ticks lead to one
  // attempt.
  reOpenRequested_ = true;
}

// This and the getters below answer 0 or false while there is no state, so they can be called
// before it is loaded.
int32_t AdvertisementManager::OfferCounter() const {
  return state_ ? state_->OfferCounter : 0;
}

int32_t AdvertisementManager::AdsCounter() const {
  return state_ ? state_->AdsCounter : 0;
}

bool AdvertisementManager::HasImmediatelyShowAdvertisingPlacements() const {
  return state_ && state_->HasImmediatelyShowAdvertisingPlacements;
}

int32_t AdvertisementManager::InterstitialCounter() const {
  return state_ ? state_->InterstitialCounter : 0;
}

// Gives the currency views still left, not the number already shown.
int32_t AdvertisementManager::CountAvailableShowCurrencyAd() const {
  return state_ ? state_->CountShowedAdsCurrency : 0;
}

int32_t AdvertisementManager::CountAvailableAdsUpgrade() const {
  return state_ ? state_->CountShowedAdsUpgradedEquip : 0;
}

void AdvertisementManager::SetOfferCounter(int32_t value) {
  // Each call restarts the offer time, even with an unchanged value or with no state to write to.
  lastShowOfferTime_ = NowPlusBlock();
  if (state_) state_->OfferCounter = value;
}

// ---- daily allowances ------------------------------------------------------------------------------

void AdvertisementManager::SetCountAvailableShowCurrencyAd(int32_t value) {
  // Negative values are ignored and zero is accepted. Listeners are told even when the value stays
  // the same.
  if (value < 0 || !state_) return;
  state_->CountShowedAdsCurrency = value;
  CountAvailableChange.Emit();
}

void AdvertisementManager::SetCountAvailableAdsUpgrade(int32_t value) {
  if (value < 0 || !state_) return;
  state_->CountShowedAdsUpgradedEquip = value;
  CountAvailableChange.Emit();
}

// One allowance serves soft, hard, festival and amethyst currency as well as materials. With 1
// left the call succeeds and leaves 0; the next one returns false and changes nothing.
bool AdvertisementManager::SpendCurrencyView() {
  if (!state_ || state_->CountShowedAdsCurrency - 1 < 0) return false;
  --state_->CountShowedAdsCurrency;
  CountAvailableChange.Emit();
  return true;
}

bool AdvertisementManager::OnSoftCurrencyByAdsShowed(int64_t amount) {
  // The view is spent before the reward is given, so a player with none left gets nothing. The
  // other reward methods keep this order.
  if (!SpendCurrencyView()) return false;
  if (const auto rewards = services_.Rewards.Value()) rewards->AddSoftCurrency(amount);
  return true;
}

bool AdvertisementManager::OnHardCurrencyByAdsShowed(int64_t amount) {
  if (!SpendCurrencyView()) return false;
  if (const auto rewards = services_.Rewards.Value()) rewards->AddHardCurrency(amount);
  return true;
}

bool AdvertisementManager::OnFestivalCurrencyByAdsShowed(int64_t amount) {
  if (!SpendCurrencyView()) return false;
  if (const auto rewards = services_.Rewards.Value()) rewards->AddFestivalCurrency(amount);
  return true;
}

bool AdvertisementManager::OnAmethystCurrencyByAdsShowed(int64_t amount) {
  if (!SpendCurrencyView()) return false;
  if (const auto rewards = services_.Rewards.Value()) rewards->AddAmethystCurrency(amount);
  return true;
}

bool AdvertisementManager::OnMaterialByAdsShowed(const Inventory::InventoryItem& item) {
  if (!SpendCurrencyView()) return false;
  if (const auto rewards = services_.Rewards.Value()) rewards->AddMaterial(item);
  return true;
}

bool AdvertisementManager::IsFreeHardCurrencyAvailable() const {
  return IsAdditionalAdsEnable() && CountAvailableShowCurrencyAd() > 0;
}

// Sessions are limited only while AdditionalAds is on; with it off, or with no configuration, a
// session is available whatever the counter says.
bool AdvertisementManager::IsFreeSessionAvailable() const {
  return !IsAdditionalAdsEnable() || (state_ && state_->FreeDailySessionsLeft > 0);
}

void AdvertisementManager::OnFreeSessionStarted() {
  // The count has no floor here. IsFreeSessionAvailable treats zero and below alike, and the next
  // day's refill overwrites the value.
  if (state_) --state_->FreeDailySessionsLeft;
}

bool AdvertisementManager::CanShowRewardedEndGameRun() const {
  if (!IsAdditionalAdsEnable()) return false;
  const auto battle = services_.Battle.Value();
  const auto& random = battle ? battle->Random() : nullptr;
  if (!random) return false;
  // The draw uses the battle's own generator and comes before the options are read, so each call
  // that gets this far moves that sequence on by one. With a chance of 0.3, a draw of 0.25 passes
  // and 0.31 fails.
  const double draw = random->NextDouble();
  const auto* options = AdvertisingData();
  return draw <= (options ? static_cast<double>(options->RewardedEndGameRunChance()) : 0.0);
}

int32_t AdvertisementManager::RiseBonusRewardTime() const {
  const auto* options = AdvertisingData();
  return options ? options->TimeRewardBonusMainMenu() : 0;
}

// Allowances are set to the day's amount, not added to, so unused views don't carry over: 2 left
// with an amount of 5 gives 5. A negative amount leaves that view counter as it was. DayRestored
// is emitted last, when listeners can read the refilled values.
void AdvertisementManager::OnDayRestored() {
  if (!state_) return;
  if (const auto* options = AdvertisingData()) {
    if (options->AmountAdsHardCurrency() >= 0) {
      state_->CountShowedAdsCurrency = options->AmountAdsHardCurrency();
      CountAvailableChange.Emit();
    }
    if (options->MaxCountAdsDemonstrationForUpgrade() >= 0) {
      state_->CountShowedAdsUpgradedEquip = options->MaxCountAdsDemonstrationForUpgrade();
      CountAvailableChange.Emit();
    }
    state_->FreeDailySessionsLeft = options->FreeSessionsDailyCount();
  }
  DayRestored.Emit();
}

TypeReward AdvertisementManager::RewardTypeOfPlacement(std::string_view placement) {
  for (const auto& row : kPlacements)
    if (row.Name == placement) return row.Reward;
  // An unknown placement gets the reward of the first row, so the order of kPlacements matters and
  // the table must not be empty.
  return kPlacements.front().Reward;
}

}  // namespace TW::RH::CoreLogic::Advertisement

namespace TW::RH::CoreLogic::Container {

void RegisterAdvertisementManager(ServiceCollection& services) {
  // One instance is registered for both the class and its interface. The factory builds it from
  // the same parts as Create, so a new constructor argument has to be added in both places.
  services.AddSingleton<Advertisement::AdvertisementManager, Advertisement::IAdvertisementManager>(
      [](ServiceProvider& provider) {
        return std::make_shared<Advertisement::AdvertisementManager>(
            provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetService<ILog>(),
            provider.GetRequiredService<Events::EventManager>(),
            Advertisement::AdvertisementManager::Services::From(provider.weak_from_this()));
      });
}

}  // namespace TW::RH::CoreLogic::Container
