// The common settings of advertising: interstitial and offer pacing, the promotion cycles, and which
// benefits switch interstitials off or grant rewarded ads without one.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::Advertisement {

struct AdvertisingCommonData {
  // Hero level from which interstitials are placed at game moments.
  int32_t LevelToStartInterstitial = 0;
  // Seconds without interstitials after the start, after a rewarded request and after an interstitial;
  // also the least spacing of offer moments.
  int32_t OfferMinTimeSec = 120;
  int32_t BattlePassFrequency = 0;
  int32_t BattlePassAfterNumber = 0;
  int32_t SubscriptionFrequency = 0;
  int32_t SubscriptionShowAfterNumber = 0;
  bool HasBattlePassDisableInterstitials = false;
  bool HasBattlePassSkipRewarded = false;
  bool HasSubscriptionDisableInterstitials = false;
  bool HasSubscriptionSkipRewarded = false;
  // Carried; no rule reads it.
  bool IsInterstitialActive = false;

  // Keys: CoreLogic/Advertisement/AdvertisementFields.cpp
  static const Json::Fields<AdvertisingCommonData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Advertisement
