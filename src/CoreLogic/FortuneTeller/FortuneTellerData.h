// The settings of the fortune teller: the special wheels for a rewarded video allowed per day.
#pragma once

#include <cstdint>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::FortuneTeller {

struct FortuneTellerData {
  int32_t ADMaxSpecialRewards = 0;

  // Keys: CoreLogic/FortuneTeller/FortuneTellerFields.cpp
  static const Json::Fields<FortuneTellerData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::FortuneTeller
