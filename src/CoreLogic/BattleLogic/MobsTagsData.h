// A row of the enemy tag table.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::BattleLogic {

struct MobsTagsData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<MobsTagsData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::BattleLogic
