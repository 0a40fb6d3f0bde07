// The common settings of advertising.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Advertisement {

struct AdvertisingCommonData {
  // Seconds without interstitials after the start, after a rewarded request and after an interstitial.
  int32_t OfferMinTimeSec = 120;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<AdvertisingCommonData>(Field("OfferMinTimeSec", &AdvertisingCommonData::OfferMinTimeSec));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Advertisement
