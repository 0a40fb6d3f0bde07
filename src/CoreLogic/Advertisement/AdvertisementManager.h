// The rules layer's one gate to rewarded advertising: a request names its placement, what it pays and
// how much; the answer comes once, through the caller's callback, from the installed provider.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "CoreLogic/Advertisement/AdvertisingPlacementType.h"
#include "CoreLogic/Advertisement/IAdvertisementProvider.h"
#include "CoreLogic/Advertisement/TypeReward.h"
#include "CoreLogic/ISetup.h"
#include "CoreLogic/Manager.h"

namespace TW::RH::CoreLogic::Advertisement {

class AdvertisementManager final : public Manager, public ISetup {
 public:
  static constexpr int32_t kSetupOrder = 9996;
  // The placement name of every rewarded request.
  static constexpr std::string_view VideoRewarded = "VideoRewarded";

  using Manager::Manager;

  // Its place among the set-ups is kept for the pacing and allowance records it will own; nothing to
  // set up for the rewarded gate.
  void Setup() override {}

  // The container's owner installs the provider after building the container; until then no ad is shown.
  void SetProvider(std::shared_ptr<IAdvertisementProvider> provider) { provider_ = std::move(provider); }

  // False, with `callback` (false) already called, when no provider is installed or it cannot show an
  // ad for the placement. Otherwise true, and `callback` gets the outcome later; a paid one is announced
  // with RewardedAdComplete after the callback.
  bool TryToShowRewarded(std::string_view namePlacement, std::function<void(bool)> callback,
                         AdvertisingPlacementType advertisingPlacementType, TypeReward rewardType,
                         int64_t amount);

  void Dispose() override {}

 private:
  std::shared_ptr<IAdvertisementProvider> provider_;
};

}  // namespace TW::RH::CoreLogic::Advertisement
