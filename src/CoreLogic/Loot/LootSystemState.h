// The saved daily count of drops kept, from which the drop chances are reduced.
#pragma once

#include <cstdint>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::Loot {

struct LootSystemState : StateLoading::JsonState<LootSystemState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Loot.LootSystemState";

  // Drop-table entries kept since the counter was last reset.
  int32_t AddedItemsCounter = 0;
  // When the counter was last reset, milliseconds since 1970 UTC; 0 in a new record.
  int64_t LastTimeOfResetCounter = 0;

  // Keys: CoreLogic/Loot/LootFields.cpp
  static const Json::Fields<LootSystemState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Loot
