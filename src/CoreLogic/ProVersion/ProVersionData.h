// A row of the pro version bonuses.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::ProVersion {

struct ProVersionData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<ProVersionData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::ProVersion
