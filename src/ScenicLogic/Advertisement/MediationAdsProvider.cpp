/*
 * Adapts a callback-driven ad SDK to the game's one-callback-per-show interface. Control runs from
 * OnGameCoreReady through a delay to StartSdk, and from the SDK's initialised callback to
 * SetupRewarded, which installs the listener and asks for the first ad. From then on the
 * listener's callbacks keep the next ad loading. A shown ad's callback waits in rewardedCallback_,
 * and whichever comes first of reward, closing, display failure or watchdog takes it out through
 * AnswerPending. All timed waits share the lifetime_ token.
 */
#include "ScenicLogic/Advertisement/MediationAdsProvider.h"

#include <algorithm>
#include <utility>

#include "Engine/Log.h"
#include "Engine/Tasks/TaskScheduler.h"

namespace TW::RH::ScenicLogic::Advertisement {

MediationAdsProvider::MediationAdsProvider(std::shared_ptr<IMediationSdk> sdk, AdvertisingSettings settings,
                                           std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler,
                                           Hooks hooks)
    : sdk_(std::move(sdk)),
      settings_(std::move(settings)),
      scheduler_(std::move(scheduler)),
      hooks_(std::move(hooks)) {}

MediationAdsProvider::~MediationAdsProvider() {
  // The waiting tasks and the listener's lambdas use this object, and the SDK is shared and may
  // outlive it, so the waits are cancelled and the listener is replaced with an empty one.
  lifetime_.Cancel();
  if (sdk_) sdk_->SetRewardedListener({});
}

void MediationAdsProvider::Log(std::string_view message) const {
  if (hooks_.Log != nullptr) hooks_.Log->Info(message);
}

double MediationAdsProvider::RetryDelaySeconds(int32_t attempt) {
  // Doubles per failure: attempt 1 gives 2 s, 3 gives 8 s, 6 gives 64 s, and 9 is clamped to 6 and
  // also gives 64 s. The clamp also keeps the shift count from going negative.
  return static_cast<double>(1 << std::clamp(attempt, 0, kMaxRetryExponent));
}

// ---- start -----------------------------------------------------------------------------------------

void MediationAdsProvider::OnGameCoreReady() {
  // starting_ is not cleared again, so a second call during the delay queues no second start.
  if (starting_ || isInitialized_) return;
  starting_ = true;
  Engine::Tasks::Forget(StartLaterAsync());
}

Engine::Tasks::Task<> MediationAdsProvider::StartLaterAsync() {
  co_await scheduler_->Delay(settings_.StartDelaySec, Engine::Tasks::TimeKind::Real, lifetime_.Token());
  StartSdk();
}

void MediationAdsProvider::StartSdk() {
  if (isInitialized_ || !sdk_) return;
  Log("Ad SDK starting");
  sdk_->SetSdkKey(settings_.SdkKey);
  sdk_->Initialize([this] { OnInitialized(); });
  Log("Ad SDK initialising");
}

void MediationAdsProvider::OnInitialized() {
  // A repeated callback from the SDK would otherwise install a new listener and request another
  // load.
  if (isInitialized_) return;
  SetupRewarded();
  isInitialized_ = true;
  Log("Ad SDK initialised");
}

void MediationAdsProvider::SetupRewarded() {
  isRewardedSuccessful_ = false;
  MediationRewardedListener listener;
  listener.Loaded = [this] {
    Log("Rewarded ad loaded");
    rewardedRetryAttempt_ = 0;
  };
  listener.LoadFailed = [this](MediationErrorCode code) {
    Log("Rewarded ad failed to load with error code: " + std::string(MediationErrorName(code)));
    // Raised before the delay is worked out, so the first failure waits 2 s and not 1 s. A
    // successful load sets the count back to 0.
    ++rewardedRetryAttempt_;
    Engine::Tasks::Forget(RetryLoadAsync(RetryDelaySeconds(rewardedRetryAttempt_)));
  };
  listener.DisplayFailed = [this](MediationErrorCode code) {
    isAdShowing_ = false;
    Log("Rewarded ad failed to display with error code: " + std::string(MediationErrorName(code)));
    AnswerPending(false);
    LoadRewardedUnlessReady();
  };
  listener.RewardReceived = [this] {
    Log("Rewarded are received");
    // The answer goes out at the reward, while the ad may still be on screen; the flag then tells
    // Hidden not to answer false for this show.
    isRewardedSuccessful_ = true;
    AnswerPending(true);
  };
  listener.Hidden = [this] {
    isAdShowing_ = false;
    Log("Rewarded ad closed");
    if (!isRewardedSuccessful_) AnswerPending(false);
    LoadRewardedUnlessReady();
  };
  listener.RevenuePaid = [this](const MediationAdInfo& info) {
    Log("Rewarded ad revenue paid");
    if (!hooks_.SendAdRevenue) return;
    // The values are matched by position, so their order must follow AdRevenue's. Currency and
    // platform come from this side, the rest from the SDK's record.
    hooks_.SendAdRevenue(Analytics::AdRevenue{info.Revenue, std::string(Currency), settings_.AdPlatform,
                                              info.NetworkName, info.AdUnitIdentifier, info.AdFormat,
                                              info.Placement, info.CreativeIdentifier, info.NetworkPlacement,
                                              info.RevenuePrecision});
  };
  // Installed before the first load, so that a load answered within the call is still heard.
  sdk_->SetRewardedListener(std::move(listener));
  LoadRewarded();
}

void MediationAdsProvider::LoadRewarded() {
  Log("Loading rewarded");
  sdk_->LoadRewarded(settings_.RewardedAdUnitId);
}

void MediationAdsProvider::LoadRewardedUnlessReady() {
  if (!sdk_->IsRewardedReady(settings_.RewardedAdUnitId)) LoadRewarded();
}

Engine::Tasks::Task<> MediationAdsProvider::RetryLoadAsync(double seconds) {
  co_await scheduler_->Delay(seconds, Engine::Tasks::TimeKind::Game, lifetime_.Token());
  // Readiness is checked again after the wait, because another path may have loaded an ad
  // meanwhile.
  LoadRewardedUnlessReady();
}

// ---- showing ---------------------------------------------------------------------------------------

void MediationAdsProvider::AnswerPending(bool result) {
  if (!rewardedCallback_) return;
  // Taken out before it is called: a second answer for the same show finds nothing, and a callback
  // that starts the next show can store its own without having it wiped here. The explicit null is
  // needed because a moved-from std::function is left in an unspecified state.
  auto callback = std::move(rewardedCallback_);
  rewardedCallback_ = nullptr;
  callback(result);
}

bool MediationAdsProvider::CanShowRewarded(std::string_view) {
  return isInitialized_ && sdk_->IsRewardedReady(settings_.RewardedAdUnitId);
}

void MediationAdsProvider::ShowRewarded(std::function<void(bool)> callback, std::string_view placement) {
  if (!CanShowRewarded(placement)) {
    if (callback) callback(false);
    return;
  }
  rewardedCallback_ = std::move(callback);
  isAdShowing_ = true;
  isRewardedSuccessful_ = false;
  // The number tells this show's watchdog from later ones. All state is set before the SDK call,
  // since the SDK may answer inside it. A timeout of 0 or less starts no watchdog.
  const uint64_t show = ++lastShow_;
  if (settings_.NoAnswerTimeoutSec > 0.0f) Engine::Tasks::Forget(WatchdogAsync(show));
  sdk_->ShowRewarded(settings_.RewardedAdUnitId, std::string(placement));
}

Engine::Tasks::Task<> MediationAdsProvider::WatchdogAsync(uint64_t show) {
  co_await scheduler_->Delay(settings_.NoAnswerTimeoutSec, Engine::Tasks::TimeKind::Real, lifetime_.Token());
  // If show 1 was answered and show 2 is on screen, the watchdog of show 1 wakes with 1 against 2
  // and leaves. With no newer show, an empty callback means the answer already came.
  if (show != lastShow_ || !rewardedCallback_) co_return;
  Log("Rewarded ad gave no answer in time");
  isAdShowing_ = false;
  AnswerPending(false);
  LoadRewardedUnlessReady();
}

bool MediationAdsProvider::CanShowInterstitial(std::string_view) {
  return isInitialized_ && sdk_->IsInterstitialReady(settings_.InterstitialAdUnitId);
}

void MediationAdsProvider::ShowInterstitial(std::function<void(bool)> callback, std::string_view) {
  if (callback) callback(false);
}

void MediationAdsProvider::ClearCache() {
  if (hooks_.ClearCacheFolders) hooks_.ClearCacheFolders();
}

void MediationAdsProvider::SetBannerEnabled(bool value) {
  // The banner starts as disabled, so a first call with false sends nothing to the SDK.
  if (bannerEnabled_ == value) return;
  bannerEnabled_ = value;
  if (value) {
    sdk_->ShowBanner(settings_.BannerAdUnitId);
    // The background follows the switch: opaque black while shown, fully transparent once hidden.
    sdk_->SetBannerBackgroundColor(settings_.BannerAdUnitId, bannerColor_);
  } else {
    sdk_->HideBanner(settings_.BannerAdUnitId);
    sdk_->SetBannerBackgroundColor(settings_.BannerAdUnitId, bannerInactiveColor_);
  }
}

}  // namespace TW::RH::ScenicLogic::Advertisement
