// A row of the item fusion table.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Fusion {

struct FusionData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<FusionData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Fusion
