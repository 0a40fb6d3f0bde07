// A row of the talent progression table.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Talents {

struct TalentProgressionData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<TalentProgressionData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Talents
