// The saved counters and flags of advertising. Pacing moments are kept in memory only and start again
// at every start of the game.
#pragma once

#include <cstdint>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::Advertisement {

struct AdvertisementState : StateLoading::JsonState<AdvertisementState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.Advertisement.AdvertisementState";
  // Currency-for-ad views left today.
  int32_t CountShowedAdsCurrency = 0;
  // Equipment-upgrade-for-ad views left today.
  int32_t CountShowedAdsUpgradedEquip = 0;
  // Rewarded and interstitial ads completed, rewarded ones granted by a benefit included.
  int32_t AdsCounter = 0;
  int32_t InterstitialCounter = 0;
  int32_t FreeDailySessionsLeft = 0;
  // Lets the battle interface's offers start without their first-second delay; nothing sets it.
  bool HasImmediatelyShowAdvertisingPlacements = false;
  // Offer moments counted by the placement of offers.
  int32_t OfferCounter = 0;

  // Keys: CoreLogic/Advertisement/AdvertisementFields.cpp
  static const Json::Fields<AdvertisementState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Advertisement
