// A row of the equipment upgrade table.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Equipment {

struct EquipmentUpgradeData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<EquipmentUpgradeData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Equipment
