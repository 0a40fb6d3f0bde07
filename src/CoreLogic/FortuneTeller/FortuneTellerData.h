// The settings of the fortune teller: the special wheels for a rewarded video allowed per day.
#pragma once

#include <cstdint>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::FortuneTeller {

struct FortuneTellerData {
  int32_t ADMaxSpecialRewards = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<FortuneTellerData>(Field("adMaxSpecialRewards", &FortuneTellerData::ADMaxSpecialRewards));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::FortuneTeller
