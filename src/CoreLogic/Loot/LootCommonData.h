// The settings of loot drops.
#pragma once

#include <string>
#include <vector>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::Loot {

struct LootCommonData {
  // Items that a raised drop chance would leave as they are.
  std::vector<std::string> ExcludedLootForChanceMultipliers;

  // Keys: CoreLogic/Loot/LootFields.cpp
  static const Json::Fields<LootCommonData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Loot
