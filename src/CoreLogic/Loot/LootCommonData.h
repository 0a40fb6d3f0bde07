// The settings of loot drops.
#pragma once

#include <string>
#include <vector>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Loot {

struct LootCommonData {
  // Items that a raised drop chance would leave as they are.
  std::vector<std::string> ExcludedLootForChanceMultipliers;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<LootCommonData>(
        Field("excludedLootForChanceMultipliers", &LootCommonData::ExcludedLootForChanceMultipliers));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Loot
