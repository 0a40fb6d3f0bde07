// The settings of the roulette.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Roulette {

struct RouletteCommonData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<RouletteCommonData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Roulette
