// A request to add an item to the inventory, and the view of a held material.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "CoreLogic/Inventory/MaterialState.h"
#include "CoreLogic/Items/MaterialData.h"

namespace TW::RH::CoreLogic::Inventory {

struct InventoryItem {
  InventoryItem(std::string id, int32_t value) : Id(std::move(id)), Value(value) {}

  std::string Id;
  // The quantity of a material, the level of equipment.
  int32_t Value = 0;
};

// A held material with its definition; views share the entry.
struct MaterialItemInfo {
  std::shared_ptr<const Items::MaterialData> Data;
  std::shared_ptr<MaterialState> State;
};

}  // namespace TW::RH::CoreLogic::Inventory
