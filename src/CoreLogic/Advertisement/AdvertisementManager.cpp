#include "CoreLogic/Advertisement/AdvertisementManager.h"

#include <string>

#include "CoreLogic/Advertisement/Events/AdvertisementEvents.h"

namespace TW::RH::CoreLogic::Advertisement {

bool AdvertisementManager::TryToShowRewarded(std::string_view namePlacement,
                                             std::function<void(bool)> callback,
                                             AdvertisingPlacementType advertisingPlacementType,
                                             TypeReward rewardType, int64_t amount) {
  if (!provider_ || !provider_->CanShowRewarded(namePlacement)) {
    if (callback) callback(false);
    return false;
  }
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

}  // namespace TW::RH::CoreLogic::Advertisement
