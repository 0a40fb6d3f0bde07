// The presentation side's ad provider over a mediation SDK. It starts the SDK some real seconds after the
// game core is ready, keeps one rewarded ad loaded (failed loads retried after 2, 4, 8 ... 64 s of game
// time), calls the rules back exactly once per shown rewarded ad (a watchdog answers false when the SDK
// gives no answer in time, so the game never stays frozen), switches the banner and reports each paid
// impression's revenue. Only the rewarded format is set up: interstitials answer false at once and no
// app-open ad is ever available.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/Advertisement/IAdvertisementProvider.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Advertisement/IMediationSdk.h"
#include "ScenicLogic/Advertisement/LocalAdNetwork.h"
#include "ScenicLogic/Analytics/AnalyticsParam.h"

namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}
namespace TW::RH::Engine {
class Log;
}

namespace TW::RH::ScenicLogic::Advertisement {

// The advertising settings (content/Settings/Advertising.json): which provider the game installs, the
// SDK's key and ad-unit ids (never compiled in), and the local network's own settings.
struct AdvertisingSettings {
  // "LocalAdNetwork": the adapter over the project's network; empty (or unknown): no provider.
  std::string Provider;
  std::string SdkKey;
  std::string RewardedAdUnitId;
  std::string InterstitialAdUnitId;
  std::string BannerAdUnitId;
  std::string AppOpenAdUnitId;
  std::string AdPlatform;
  // Real seconds after the game core is ready before the SDK starts.
  float StartDelaySec = 4.0f;
  // Real seconds a shown rewarded ad may take before it is answered false.
  float NoAnswerTimeoutSec = 120.0f;
  LocalAdNetworkSettings Network;

  // Keys: ScenicLogic/Advertisement/AdvertisementFields.cpp
  static const Json::Fields<AdvertisingSettings>& JsonFields();
};

class MediationAdsProvider final : public CoreLogic::Advertisement::IAdvertisementProvider {
 public:
  static constexpr std::string_view Currency = "USD";
  static constexpr double RestartLoadingDelay = 1.0;
  static constexpr int32_t kMaxRetryExponent = 6;

  struct Hooks {
    // Each paid impression (the analytics manager's SendAdRevenue); may be empty.
    std::function<void(const Analytics::AdRevenue&)> SendAdRevenue;
    // Empties the game's cache folders; may be empty.
    std::function<void()> ClearCacheFolders;
    // Where the adapter logs; may be none.
    Engine::Log* Log = nullptr;
  };

  // `sdk` and `scheduler` must be given.
  MediationAdsProvider(std::shared_ptr<IMediationSdk> sdk, AdvertisingSettings settings,
                       std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler, Hooks hooks);
  ~MediationAdsProvider() override;
  MediationAdsProvider(const MediationAdsProvider&) = delete;
  MediationAdsProvider& operator=(const MediationAdsProvider&) = delete;

  // The game core is ready: the SDK starts StartDelaySec of real time later.
  void OnGameCoreReady();
  // Starts the SDK now (once).
  void StartSdk();
  void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

  [[nodiscard]] bool IsInitialized() const { return isInitialized_; }
  [[nodiscard]] bool IsAdShowing() const { return isAdShowing_; }
  [[nodiscard]] int32_t RewardedRetryAttempt() const { return rewardedRetryAttempt_; }
  // The delay before the next retry after `attempt` failures in a row, in seconds of game time.
  [[nodiscard]] static double RetryDelaySeconds(int32_t attempt);

  void ClearCache() override;
  [[nodiscard]] bool CanShowRewarded(std::string_view placement) override;
  void ShowRewarded(std::function<void(bool)> callback, std::string_view placement) override;
  [[nodiscard]] bool CanShowInterstitial(std::string_view placement) override;
  void ShowInterstitial(std::function<void(bool)> callback, std::string_view placement) override;
  void LoadInterstitial() override {}
  [[nodiscard]] bool CanShowAppOpen() override { return false; }
  void ShowAppOpenWithLoad() override {}
  void ShowAppOpen() override {}
  [[nodiscard]] bool BannerEnabled() const override { return bannerEnabled_; }
  void SetBannerEnabled(bool value) override;

 private:
  void OnInitialized();
  void SetupRewarded();
  void LoadRewarded();
  void LoadRewardedUnlessReady();
  void AnswerPending(bool result);
  Engine::Tasks::Task<> StartLaterAsync();
  Engine::Tasks::Task<> RetryLoadAsync(double seconds);
  Engine::Tasks::Task<> WatchdogAsync(uint64_t show);
  void Log(std::string_view message) const;

  std::shared_ptr<IMediationSdk> sdk_;
  AdvertisingSettings settings_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  Hooks hooks_;
  int32_t rewardedRetryAttempt_ = 0;
  bool isRewardedSuccessful_ = false;
  bool bannerEnabled_ = false;
  bool isAdShowing_ = false;
  bool isInitialized_ = false;
  bool starting_ = false;
  TW::RH::Common::Color bannerColor_{0.0f, 0.0f, 0.0f, 1.0f};
  TW::RH::Common::Color bannerInactiveColor_{0.0f, 0.0f, 0.0f, 0.0f};
  std::function<void(bool)> rewardedCallback_;
  uint64_t lastShow_ = 0;
  Engine::Tasks::CancellationSource lifetime_;
};

// The provider for builds without ads: nothing is ever available and every show answers false at once.
class EmptyAdvertisementProvider final : public CoreLogic::Advertisement::IAdvertisementProvider {
 public:
  void ClearCache() override {}
  [[nodiscard]] bool CanShowRewarded(std::string_view) override { return false; }
  void ShowRewarded(std::function<void(bool)> callback, std::string_view) override {
    if (callback) callback(false);
  }
  [[nodiscard]] bool CanShowInterstitial(std::string_view) override { return false; }
  void ShowInterstitial(std::function<void(bool)> callback, std::string_view) override {
    if (callback) callback(false);
  }
  void LoadInterstitial() override {}
  [[nodiscard]] bool CanShowAppOpen() override { return false; }
  void ShowAppOpenWithLoad() override {}
  void ShowAppOpen() override {}
  [[nodiscard]] bool BannerEnabled() const override { return bannerEnabled_; }
  void SetBannerEnabled(bool value) override { bannerEnabled_ = value; }

 private:
  bool bannerEnabled_ = false;
};

}  // namespace TW::RH::ScenicLogic::Advertisement
