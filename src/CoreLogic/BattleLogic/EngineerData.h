// The settings of the engineer.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::BattleLogic {

struct EngineerData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<EngineerData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::BattleLogic
