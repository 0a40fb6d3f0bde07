// The items picked up in the battle session, kept in the session record and rebuilt from it at each
// initialisation.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Common/OrderedMap.h"
#include "CoreLogic/BattleLogic/SessionSystemsState.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Items/MaterialData.h"

namespace TW::RH::CoreLogic::BattleLogic {

class BattleInventorySystem {
 public:
  using EquipmentPtr = std::shared_ptr<const Equipment::EquipmentData>;
  using MaterialPtr = std::shared_ptr<const Items::MaterialData>;

  // Rebuilds the lists from the record. A saved id the current definitions no longer know is skipped
  // with a logged error and kept in the record, so an older save never stops the session.
  BattleInventorySystem(std::shared_ptr<BattleInventoryState> state, Items::ItemsManager& items);

  // A material adds its count; anything else is one piece of equipment, whatever the count.
  void AddItem(const std::shared_ptr<const Items::IInventoryItemData>& item, int32_t count);
  void AddMaterials(const MaterialPtr& materialData, int32_t count);
  void AddEquipment(const EquipmentPtr& equipmentData);
  // Gives every piece (id, 1), then every material (id, count), to the inventory in one call; keeps its
  // own lists.
  void ApplyToInventory(Inventory::InventoryManager& inventory) const;

  [[nodiscard]] const std::vector<EquipmentPtr>& Equipment() const { return equipment_; }
  [[nodiscard]] const OrderedMap<MaterialPtr, int32_t>& Materials() const { return materials_; }

 private:
  std::shared_ptr<BattleInventoryState> state_;
  std::vector<EquipmentPtr> equipment_;
  OrderedMap<MaterialPtr, int32_t> materials_;
};

}  // namespace TW::RH::CoreLogic::BattleLogic
