// The settings of resurrection.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::BattleLogic {

struct ResurrectionData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<ResurrectionData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::BattleLogic
