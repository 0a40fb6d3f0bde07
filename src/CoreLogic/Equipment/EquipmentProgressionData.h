// A row of the equipment progression table.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Equipment {

struct EquipmentProgressionData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<EquipmentProgressionData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Equipment
