/*
 * Turns a set of held items into one item by way of a map from source definition to result
 * definition, built once from the fusion table. Merge first has CheckMerge test the whole request
 * without changing anything, and only then removes the items, adds the result and reports it.
 * GetEquipmentForFuse uses the same map to list what could be offered for a merge.
 */
#include "CoreLogic/Fusion/FusionManager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Equipment/Events/EquipmentEvents.h"
#include "CoreLogic/Fusion/FusionData.h"
#include "CoreLogic/ProgressionEvents.h"

namespace TW::RH::CoreLogic::Fusion {

using Equipment::EquipmentItemInfo;
using Equipment::EquipmentPlace;

FusionManager::FusionManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                             std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                             std::shared_ptr<Inventory::InventoryManager> inventory,
                             std::shared_ptr<Equipment::EquipmentManager> equipment,
                             std::shared_ptr<Items::ItemsManager> items,
                             std::shared_ptr<Defaults::DefsManager> defs)
    : Manager(std::move(state), std::move(log), std::move(eventManager)),
      inventory_(std::move(inventory)),
      equipment_(std::move(equipment)),
      items_(std::move(items)) {
  const auto& rows = defs->CommonData()->Fusion();
  // Without a table the map stays empty: HasFusion is false for every id and each merge is
  // refused.
  if (!rows) return;
  for (const auto& row : *rows) {
    // emplace keeps the first row and returns false for a second one with the same source, so each
    // source has a single result.
    if (!fusionMap_.emplace(row.From, row.To).second)
      throw std::invalid_argument(fmt::format("Two fusion rows merge {0}", row.From));
  }
}

// Each refusal is logged and returns false. Merge reads result only after true, when it holds the
// definition of the item to add.
bool FusionManager::CheckMerge(const std::vector<EquipmentItemInfo>& equipmentItems,
                               std::shared_ptr<const Items::IInventoryItemData>& result) const {
  if (!CanMerge(equipmentItems)) {
    Debug::LogError(fmt::format("A merge takes {0} items, not {1}", kMergeCount, equipmentItems.size()));
    return false;
  }
  for (size_t i = 0; i < equipmentItems.size(); ++i) {
    const auto& item = equipmentItems[i];
    // The held entry must be the very object passed in; a stale view whose entry was replaced is
    // refused.
    if (!item.State || inventory_->GetEquipmentStateByUniqueID(item.State->UniqueID) != item.State) {
      Debug::LogError("A merge names an item that is not held");
      return false;
    }
    // front() is read without a null check of its own: the first pass of the loop has already
    // tested its State.
    if (item.State->ID != equipmentItems.front().State->ID) {
      Debug::LogError(fmt::format("A merge takes one definition, not {0} and {1}",
                                  equipmentItems.front().State->ID, item.State->ID));
      return false;
    }
    // Looks back at earlier items only, which covers each pair once: the third item is compared
    // with the first and the second. An entry named twice would otherwise count as two of the
    // three items.
    for (size_t j = 0; j < i; ++j) {
      if (equipmentItems[j].State == item.State) {
        Debug::LogError(fmt::format("A merge names the item {0} twice", item.State->UniqueID));
        return false;
      }
    }
  }
  const auto to = fusionMap_.find(equipmentItems.front().State->ID);
  if (to == fusionMap_.end()) {
    Debug::LogError(fmt::format("{0} has no fusion row", equipmentItems.front().State->ID));
    return false;
  }
  // The lookup runs first, so result is read only when it was found. A defined item that is not
  // equipment is refused as well.
  if (!items_->TryGetInventoryItemData(to->second, result) ||
      !Inventory::InventoryManager::IsEquipment(*result)) {
    Debug::LogError(fmt::format("The fusion result {0} is not a defined item", to->second));
    return false;
  }
  return true;
}

std::optional<EquipmentItemInfo> FusionManager::Merge(const std::vector<EquipmentItemInfo>& equipmentItems) {
  std::shared_ptr<const Items::IInventoryItemData> result;
  if (!CheckMerge(equipmentItems, result)) return std::nullopt;
  // Levels 4, 7 and 2 give 7; the floor is 1. It is read before the entries are removed.
  int32_t level = 1;
  for (const auto& item : equipmentItems) level = std::max(level, item.State->Level);

  // Stays None when no item was worn, and the result is then not equipped. When several were worn,
  // the later one in the list overwrites the earlier.
  EquipmentPlace place = EquipmentPlace::None;
  for (const auto& item : equipmentItems) {
    EquipmentPlace worn = EquipmentPlace::None;
    // Unequipping comes before the removal, while the entry can still be found by its unique id.
    if (item.State->IsEquiped && equipment_->TryToGetEquipmentPlace(item.State->UniqueID, worn)) {
      equipment_->Unequip(worn);
      place = worn;
    }
    inventory_->RemoveEquipment(item.State);
  }
  const auto added = inventory_->AddResolvedItem(result, Inventory::InventoryItem(result->ID(), level), true);
  // The view is built from the entry the inventory has just added, so Equip, the signal and the
  // caller work with the held item.
  const EquipmentItemInfo view = inventory_->CreateEquipmentItemInfo(added.Equipment);
  if (place != EquipmentPlace::None) equipment_->Equip(view, place);

  // Raised after the result is added and equipped, so listeners see the finished inventory.
  ItemMerged.Emit(view);
  PushEvent(Equipment::Events::ItemMergedEvent{});
  PushEvent(CraftFusedEvent{result->ID()});
  return view;
}

std::vector<EquipmentItemInfo> FusionManager::GetEquipmentForFuse() const {
  std::vector<EquipmentItemInfo> candidates;
  // Copies per definition id, counting all levels and worn items too.
  std::unordered_map<std::string, int> copies;
  for (const auto& view : inventory_->GetEquipment()) {
    if (!view.Data || !HasFusion(view.State->ID)) continue;
    candidates.push_back(view);
    ++copies[view.State->ID];
  }
  // Rarity, kind and name first; the stable sort by the copies then keeps that order within each group.
  candidates = Inventory::InventoryManager::Sort(std::move(candidates), true);
  // More than 2 copies is enough for a merge. Ids held 5 and 3 times rank alike, and one held
  // twice comes after both.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&copies](const EquipmentItemInfo& a, const EquipmentItemInfo& b) {
                     return (copies[a.State->ID] > 2) > (copies[b.State->ID] > 2);
                   });
  return candidates;
}

}  // namespace TW::RH::CoreLogic::Fusion

namespace TW::RH::CoreLogic::Container {

void RegisterFusionManager(ServiceCollection& services) {
  services.AddSingleton<Fusion::FusionManager>();
}

}  // namespace TW::RH::CoreLogic::Container
