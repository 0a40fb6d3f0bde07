// The settings of the equipment roulette: the first paid spin's soft price, the factor applied after
// each paid spin, the hours after which price and video spins reset, and the video spins allowed.
#pragma once

#include <cstdint>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::Roulette {

struct RouletteCommonData {
  int32_t BasePrice = 0;
  float PriceMultiplier = 1.0f;
  int32_t ResetHours = 0;
  int32_t MaxAds = 0;

  // Keys: CoreLogic/Roulette/RouletteFields.cpp
  static const Json::Fields<RouletteCommonData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Roulette
