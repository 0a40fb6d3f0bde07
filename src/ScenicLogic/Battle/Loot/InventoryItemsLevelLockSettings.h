// Which item kinds appear, or may be worn, only from some hero level on: each entry names a key of the
// unlock table (CommonData.UnlockUIButtons); an entry without a key, or a key the table lacks, locks
// nothing. The battle loot leaves locked drops out; the item pop-up locks its equip button.
#pragma once

#include <string>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "CoreLogic/Equipment/EquipmentType.h"
#include "CoreLogic/Items/LootType.h"

namespace TW::RH::ScenicLogic::Battle::Loot {

// One level lock: items of this loot type and equipment kind appear from the level of `lockLevelKey` on.
struct InventoryItemsLockSettings {
  std::string lockLevelKey;
  CoreLogic::Items::LootType lootType = CoreLogic::Items::LootType::Equipment;
  CoreLogic::Equipment::EquipmentType equipmentType = CoreLogic::Equipment::EquipmentType::None;

  // Keys: ScenicLogic/Battle/Loot/LootFields.cpp
  static const Json::Fields<InventoryItemsLockSettings>& JsonFields();
};

struct InventoryItemsLevelLockSettings {
  std::vector<InventoryItemsLockSettings> items;

  // The first entry matching both; an empty one (no key) when none does.
  [[nodiscard]] InventoryItemsLockSettings GetItem(CoreLogic::Equipment::EquipmentType equipmentType,
                                                   CoreLogic::Items::LootType lootType) const;
  // The first entry of the kind, whatever its loot type; an empty one when none is.
  [[nodiscard]] InventoryItemsLockSettings GetItem(CoreLogic::Equipment::EquipmentType equipmentType) const;

  // Keys: ScenicLogic/Battle/Loot/LootFields.cpp
  static const Json::Fields<InventoryItemsLevelLockSettings>& JsonFields();
};

}  // namespace TW::RH::ScenicLogic::Battle::Loot
