// The settings of the equipment roulette: the first paid spin's soft price, the factor applied after
// each paid spin, the hours after which price and video spins reset, and the video spins allowed.
#pragma once

#include <cstdint>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Roulette {

struct RouletteCommonData {
  int32_t BasePrice = 0;
  float PriceMultiplier = 1.0f;
  int32_t ResetHours = 0;
  int32_t MaxAds = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = RouletteCommonData;
    static const auto fields =
        MakeFields<D>(Field("BasePrice", &D::BasePrice), Field("PriceMultiplier", &D::PriceMultiplier),
                      Field("ResetHours", &D::ResetHours), Field("MaxAds", &D::MaxAds));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Roulette
