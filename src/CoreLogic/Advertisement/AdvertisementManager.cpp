#include "CoreLogic/Advertisement/AdvertisementManager.h"

#include <string>

#include "CoreLogic/Advertisement/Events/AdvertisementEvents.h"
#include "CoreLogic/Defaults/DefsManager.h"

namespace TW::RH::CoreLogic::Advertisement {

bool AdvertisementManager::TryToShowRewarded(std::string_view namePlacement,
                                             std::function<void(bool)> callback,
                                             AdvertisingPlacementType advertisingPlacementType,
                                             TypeReward rewardType, int64_t amount) {
  if (!provider_ || !provider_->CanShowRewarded(namePlacement)) {
    if (callback) callback(false);
    return false;
  }
  BlockInterstitials();
  provider_->ShowRewarded(
      [bus = EventManager, callback = std::move(callback), placement = std::string(namePlacement),
       advertisingPlacementType, rewardType, amount](bool success) {
        if (callback) callback(success);
        if (success)
          bus->PushEvent(Events::RewardedAdComplete{placement, advertisingPlacementType, rewardType, amount});
      },
      namePlacement);
  return true;
}

void AdvertisementManager::Setup() {
  BlockInterstitials();
}

TimeManagement::Timestamp AdvertisementManager::Now() const {
  const auto time = time_.Value();
  return time ? time->GetTimestamp() : TimeManagement::Timestamp();
}

int32_t AdvertisementManager::OfferMinTimeSec() const {
  const auto defs = defs_.Value();
  const auto& common = defs ? defs->CommonData() : nullptr;
  return common && common->AdvertisingCommonData ? common->AdvertisingCommonData->OfferMinTimeSec
                                                 : kDefaultOfferMinTimeSec;
}

void AdvertisementManager::BlockInterstitials() {
  interstitialTimer_ =
      TimeManagement::Timestamp(Now().value + static_cast<int64_t>(OfferMinTimeSec()) * 1000);
}

bool AdvertisementManager::CanShowInterstitial(std::string_view namePlacement) {
  if (Now().value < interstitialTimer_.value || !provider_) return false;
  if (provider_->CanShowInterstitial(namePlacement)) return true;
  provider_->LoadInterstitial();
  return false;
}

bool AdvertisementManager::TryToShowInterstitial(std::string_view namePlacement,
                                                 std::function<void(bool)> callback) {
  if (!CanShowInterstitial(namePlacement)) return false;
  BlockInterstitials();
  provider_->ShowInterstitial(
      [bus = EventManager, callback = std::move(callback)](bool watched) {
        if (callback) callback(watched);
        if (watched) bus->PushEvent(Events::InterstitialAdComplete{});
      },
      namePlacement);
  return true;
}

}  // namespace TW::RH::CoreLogic::Advertisement
