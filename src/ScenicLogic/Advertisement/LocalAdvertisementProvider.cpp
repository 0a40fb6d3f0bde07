#include "ScenicLogic/Advertisement/LocalAdvertisementProvider.h"

namespace TW::RH::ScenicLogic::Advertisement {

void LocalAdvertisementProvider::ShowRewarded(std::function<void(bool)> callback,
                                              std::string_view placement) {
  const bool earned = outcomes_.RewardedAvailable && outcomes_.RewardedEarned;
  if (outcomes_.RewardedAvailable) shownRewarded_.emplace_back(placement);
  if (callback) callback(earned);
}

void LocalAdvertisementProvider::ShowInterstitial(std::function<void(bool)> callback,
                                                  std::string_view placement) {
  const bool watched = outcomes_.InterstitialAvailable && outcomes_.InterstitialWatched;
  if (outcomes_.InterstitialAvailable) shownInterstitials_.emplace_back(placement);
  if (callback) callback(watched);
}

}  // namespace TW::RH::ScenicLogic::Advertisement
