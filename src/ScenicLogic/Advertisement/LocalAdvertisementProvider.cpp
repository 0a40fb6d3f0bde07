/*
 * Each show request is answered inside the call itself, from outcome flags set beforehand. An
 * available ad is recorded, then its impression is reported, and the callback runs last; an
 * unavailable one leaves no trace and gets false.
 */
#include "ScenicLogic/Advertisement/LocalAdvertisementProvider.h"

namespace TW::RH::ScenicLogic::Advertisement {

void LocalAdvertisementProvider::ShowRewarded(std::function<void(bool)> callback,
                                              std::string_view placement) {
  // Being shown and paying out are separate: with RewardedAvailable true and RewardedEarned false
  // the placement is recorded and its revenue reported, yet the callback gets false.
  const bool earned = outcomes_.RewardedAvailable && outcomes_.RewardedEarned;
  if (outcomes_.RewardedAvailable) {
    shownRewarded_.emplace_back(placement);
    ReportImpression("REWARDED", placement);
  }
  if (callback) callback(earned);
}

void LocalAdvertisementProvider::ShowInterstitial(std::function<void(bool)> callback,
                                                  std::string_view placement) {
  const bool watched = outcomes_.InterstitialAvailable && outcomes_.InterstitialWatched;
  if (outcomes_.InterstitialAvailable) {
    shownInterstitials_.emplace_back(placement);
    ReportImpression("INTER", placement);
  }
  if (callback) callback(watched);
}

void LocalAdvertisementProvider::ReportImpression(std::string_view format, std::string_view placement) const {
  if (outcomes_.ImpressionRevenue <= 0.0) return;
  // Held weakly, so this provider does not keep the analytics alive; once they are gone the
  // impression is dropped.
  const auto analytics = analytics_.lock();
  if (!analytics) return;
  Analytics::AdRevenue revenue;
  revenue.Revenue = outcomes_.ImpressionRevenue;
  revenue.Currency = "USD";
  revenue.AdPlatform = std::string(kMediationName);
  revenue.NetworkName = std::string(kMediationName);
  revenue.AdFormat = std::string(format);
  revenue.Placement = std::string(placement);
  revenue.RevenuePrecision = "exact";
  analytics->SendAdRevenue(revenue);
}

}  // namespace TW::RH::ScenicLogic::Advertisement
