// The common settings of the subscription.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Subscription {

struct SubscriptionCommonData {
  std::unordered_map<std::string, int32_t> InstantReward;
  std::unordered_map<std::string, int32_t> DailyReward;
  int32_t DailyRewardUpdateHours = 0;
  std::string InstantRewardLocalizationKey;
  std::string DailyRewardLocalizationKey;
  bool SubscriptionWindowStartOnGameLoaded = false;
  int32_t ShowSubscriptionOfferOnLevel = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = SubscriptionCommonData;
    static const auto fields =
        MakeFields<S>(Field("InstantReward", &S::InstantReward), Field("DailyReward", &S::DailyReward),
                      Field("DailyRewardUpdateHours", &S::DailyRewardUpdateHours),
                      Field("InstantRewardLocalizationKey", &S::InstantRewardLocalizationKey),
                      Field("DailyRewardLocalizationKey", &S::DailyRewardLocalizationKey),
                      Field("SubscriptionWindowStartOnGameLoaded", &S::SubscriptionWindowStartOnGameLoaded),
                      Field("ShowSubscriptionOfferOnLevel", &S::ShowSubscriptionOfferOnLevel));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Subscription
