/*
 * Both lookups scan the authored list from the front, so the earliest of several matching entries
 * wins; a miss returns a default entry whose empty key the loot spawner takes as no lock at all.
 */
#include "ScenicLogic/Battle/Loot/InventoryItemsLevelLockSettings.h"

namespace TW::RH::ScenicLogic::Battle::Loot {

using CoreLogic::Equipment::EquipmentType;

InventoryItemsLockSettings InventoryItemsLevelLockSettings::GetItem(
    EquipmentType equipmentType, CoreLogic::Items::LootType lootType) const {
  for (const InventoryItemsLockSettings& item : items)
    if (item.equipmentType == equipmentType && item.lootType == lootType) return item;
  return {};
}

InventoryItemsLockSettings InventoryItemsLevelLockSettings::GetItem(EquipmentType equipmentType) const {
  for (const InventoryItemsLockSettings& item : items)
    if (item.equipmentType == equipmentType) return item;
  return {};
}

}  // namespace TW::RH::ScenicLogic::Battle::Loot
