// The settings of the energy.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Energy {

struct EnergyData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<EnergyData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Energy
