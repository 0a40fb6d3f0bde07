// The settings of the fortune teller.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::FortuneTeller {

struct FortuneTellerData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<FortuneTellerData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::FortuneTeller
