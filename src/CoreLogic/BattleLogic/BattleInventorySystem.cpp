/*
 * Keeps the session's pickups in two forms: resolved definitions in its own lists, and plain ids
 * in the shared record. The constructor resolves the record's ids into the lists, and each later
 * addition writes to both, so building again from the same record restores the pickups. The record
 * must not be null, as it is read at once.
 */
#include "CoreLogic/BattleLogic/BattleInventorySystem.h"

#include <fmt/format.h>

#include "CoreLogic/Debug.h"

namespace TW::RH::CoreLogic::BattleLogic {

BattleInventorySystem::BattleInventorySystem(std::shared_ptr<BattleInventoryState> state,
                                             Items::ItemsManager& items)
    : state_(std::move(state)) {
  // Reads `state_`, because the parameter `state` has already been moved from.
  for (const auto& id : state_->Equipment) {
    std::shared_ptr<const Items::IInventoryItemData> data;
    // An unknown id and an id that belongs to another type of item both end as null here.
    auto equipment = items.TryGetInventoryItemData(id, data)
                         ? std::dynamic_pointer_cast<const Equipment::EquipmentData>(data)
                         : nullptr;
    if (!equipment) {
      Debug::LogError(fmt::format("Battle inventory: no equipment definition {0}; the entry is skipped", id));
      continue;
    }
    equipment_.push_back(std::move(equipment));
  }
  for (const auto& [id, count] : state_->Materials) {
    std::shared_ptr<const Items::IInventoryItemData> data;
    auto material = items.TryGetInventoryItemData(id, data)
                        ? std::dynamic_pointer_cast<const Items::MaterialData>(data)
                        : nullptr;
    if (!material) {
      Debug::LogError(fmt::format("Battle inventory: no material definition {0}; the entry is skipped", id));
      continue;
    }
    materials_[material] += count;
  }
}

void BattleInventorySystem::AddItem(const std::shared_ptr<const Items::IInventoryItemData>& item,
                                    int32_t count) {
  if (!item) return;
  // Returns even when the cast fails, so an item of material kind is never tried as equipment.
  if (item->LootKind() == Items::LootType::Material) {
    if (auto material = std::dynamic_pointer_cast<const Items::MaterialData>(item))
      AddMaterials(material, count);
    return;
  }
  if (auto equipment = std::dynamic_pointer_cast<const Equipment::EquipmentData>(item))
    AddEquipment(equipment);
}

// The list is keyed by definition pointer and the record by id. `materialData` must not be null,
// because its id is read after the list has changed.
void BattleInventorySystem::AddMaterials(const MaterialPtr& materialData, int32_t count) {
  materials_[materialData] += count;
  state_->Materials[materialData->ID()] += count;
}

void BattleInventorySystem::AddEquipment(const EquipmentPtr& equipmentData) {
  equipment_.push_back(equipmentData);
  state_->Equipment.push_back(equipmentData->ID());
}

// Entries skipped by the constructor are not handed over. Nothing is cleared, so a second call
// gives the same items again.
void BattleInventorySystem::ApplyToInventory(Inventory::InventoryManager& inventory) const {
  std::vector<Inventory::InventoryItem> items;
  for (const auto& piece : equipment_) items.emplace_back(piece->ID(), 1);
  for (const auto& [material, count] : materials_) items.emplace_back(material->ID(), count);
  inventory.AddItems(items);
}

}  // namespace TW::RH::CoreLogic::BattleLogic
