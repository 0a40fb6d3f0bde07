// The inventory's saved record: materials counted per definition id, and equipment entries in order of
// acquisition. Enumerations are written as their numbers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Equipment/EquipmentState.h"
#include "CoreLogic/Inventory/MaterialState.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::Inventory {

struct InventoryState : StateLoading::JsonState<InventoryState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Inventory.InventoryState";

  OrderedMap<std::string, std::shared_ptr<MaterialState>> Materials;
  std::vector<std::shared_ptr<Equipment::EquipmentState>> Equipment;

  // Drops null entries, materials below 1 and a second entry with a unique id already held, which the
  // file may hold but no rule expects; a material entry takes its key as its id.
  void AfterJsonRead();

  // Keys: CoreLogic/Inventory/InventoryFields.cpp
  static const Json::Fields<InventoryState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Inventory
