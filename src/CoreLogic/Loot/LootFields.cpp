// The field lists of Loot's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Loot/LootCommonData.h"
#include "CoreLogic/Loot/LootSystemState.h"

namespace TW::RH::CoreLogic::Loot {

const Json::Fields<LootCommonData>& LootCommonData::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<LootCommonData>(
      Field("excludedLootForChanceMultipliers", &LootCommonData::ExcludedLootForChanceMultipliers));
  return fields;
}

const Json::Fields<LootSystemState>& LootSystemState::JsonFields() {
  using namespace Json;
  using S = LootSystemState;
  static const auto fields = MakeFields<S>(Field("AddedItemsCounter", &S::AddedItemsCounter),
                                           Field("LastTimeOfResetCounter", &S::LastTimeOfResetCounter));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Loot
