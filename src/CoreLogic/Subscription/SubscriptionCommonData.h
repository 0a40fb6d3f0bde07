// The common settings of the subscription.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::Subscription {

struct SubscriptionCommonData {
  // A key holds one amount, and the map's iteration order is unspecified.
  std::unordered_map<std::string, int32_t> InstantReward;
  std::unordered_map<std::string, int32_t> DailyReward;
  // Whole hours in 32 bits; a conversion to milliseconds needs 64-bit arithmetic, as 597 hours is
  // 2,149,200,000, above the int32_t limit of 2,147,483,647.
  int32_t DailyRewardUpdateHours = 0;
  std::string InstantRewardLocalizationKey;
  std::string DailyRewardLocalizationKey;
  bool SubscriptionWindowStartOnGameLoaded = false;
  int32_t ShowSubscriptionOfferOnLevel = 0;

  // Keys: CoreLogic/Subscription/SubscriptionFields.cpp
  static const Json::Fields<SubscriptionCommonData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Subscription
