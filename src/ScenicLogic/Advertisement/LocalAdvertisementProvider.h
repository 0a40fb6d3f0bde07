// The ad network's stand-in on this machine: every request is answered at once, with the outcome the
// settings (or a test) give, and counted, so that every rule behind rewarded and interstitial ads can be
// played and tested without a network.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CoreLogic/Advertisement/IAdvertisementProvider.h"
#include "ScenicLogic/Analytics/AnalyticsParam.h"

namespace TW::RH::ScenicLogic::Advertisement {

class LocalAdvertisementProvider final : public CoreLogic::Advertisement::IAdvertisementProvider {
 public:
  struct Outcomes {
    // A rewarded ad is loaded; and when shown, whether it pays.
    bool RewardedAvailable = true;
    bool RewardedEarned = true;
    bool InterstitialAvailable = true;
    bool InterstitialWatched = true;
    bool AppOpenAvailable = false;
    // What each shown advert pays, in US dollars; a paid one is reported to the analytics (0: none is).
    double ImpressionRevenue = 0.0;
  };
  static constexpr std::string_view kMediationName = "LocalAds";

  LocalAdvertisementProvider() = default;
  explicit LocalAdvertisementProvider(Outcomes outcomes) : outcomes_(outcomes) {}

  void SetOutcomes(Outcomes outcomes) { outcomes_ = outcomes; }
  [[nodiscard]] const Outcomes& GetOutcomes() const { return outcomes_; }
  // The placements of the ads shown so far, in order.
  [[nodiscard]] const std::vector<std::string>& ShownRewarded() const { return shownRewarded_; }
  [[nodiscard]] const std::vector<std::string>& ShownInterstitials() const { return shownInterstitials_; }

  // Where paid impressions are reported; none reports nothing.
  void SetAnalytics(std::weak_ptr<Analytics::IAnalyticsProvider> analytics) {
    analytics_ = std::move(analytics);
  }

  void ClearCache() override {}
  [[nodiscard]] bool CanShowRewarded(std::string_view) override { return outcomes_.RewardedAvailable; }
  // Not available: the callback gets false without a showing.
  void ShowRewarded(std::function<void(bool)> callback, std::string_view placement) override;
  [[nodiscard]] bool CanShowInterstitial(std::string_view) override {
    return outcomes_.InterstitialAvailable;
  }
  void ShowInterstitial(std::function<void(bool)> callback, std::string_view placement) override;
  void LoadInterstitial() override {}
  [[nodiscard]] bool CanShowAppOpen() override { return outcomes_.AppOpenAvailable; }
  void ShowAppOpenWithLoad() override {}
  void ShowAppOpen() override {}
  [[nodiscard]] bool BannerEnabled() const override { return bannerEnabled_; }
  void SetBannerEnabled(bool value) override { bannerEnabled_ = value; }

 private:
  Outcomes outcomes_;
  std::vector<std::string> shownRewarded_;
  std::vector<std::string> shownInterstitials_;
  bool bannerEnabled_ = false;
  std::weak_ptr<Analytics::IAnalyticsProvider> analytics_;

  void ReportImpression(std::string_view format, std::string_view placement) const;
};

}  // namespace TW::RH::ScenicLogic::Advertisement
