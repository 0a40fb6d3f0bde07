// The settings of loot drops.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Loot {

struct LootCommonData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<LootCommonData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Loot
