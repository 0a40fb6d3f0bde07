// The saved daily count of drops kept, from which the drop chances are reduced.
#pragma once

#include <cstdint>
#include <string_view>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::Loot {

struct LootSystemState : StateLoading::JsonState<LootSystemState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Loot.LootSystemState";

  // Drop-table entries kept since the counter was last reset.
  int32_t AddedItemsCounter = 0;
  // When the counter was last reset, milliseconds since 1970 UTC; 0 in a new record.
  int64_t LastTimeOfResetCounter = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = LootSystemState;
    static const auto fields = MakeFields<S>(Field("AddedItemsCounter", &S::AddedItemsCounter),
                                             Field("LastTimeOfResetCounter", &S::LastTimeOfResetCounter));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Loot
