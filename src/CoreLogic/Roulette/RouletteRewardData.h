// A reward row of the roulette.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Roulette {

struct RouletteRewardData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<RouletteRewardData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Roulette
