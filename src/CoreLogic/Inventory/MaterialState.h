// One held material's saved entry: its count and definition id; an entry of the inventory's saved record.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::Inventory {

struct MaterialState {
  // Number held; an entry exists only while it is at least 1.
  int32_t Quantity = 0;
  // The material definition id, equal to the entry's key.
  std::string ID;

  // Keys: CoreLogic/Inventory/InventoryFields.cpp
  static const Json::Fields<MaterialState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Inventory
