// An inventory entry as the slots show it: a piece of equipment or a held material, with its definition
// and its saved state. The slots share the entry with the inventory.
#pragma once

#include <variant>

#include "CoreLogic/Equipment/EquipmentItemInfo.h"
#include "CoreLogic/Inventory/InventoryItem.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen {

using InventoryItemInfo =
    std::variant<CoreLogic::Equipment::EquipmentItemInfo, CoreLogic::Inventory::MaterialItemInfo>;

// The entry's definition; none for an entry without one.
[[nodiscard]] inline const CoreLogic::Items::IInventoryItemData* DataOf(const InventoryItemInfo& info) {
  if (const auto* equipment = std::get_if<CoreLogic::Equipment::EquipmentItemInfo>(&info))
    return equipment->Data.get();
  return std::get<CoreLogic::Inventory::MaterialItemInfo>(info).Data.get();
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen
