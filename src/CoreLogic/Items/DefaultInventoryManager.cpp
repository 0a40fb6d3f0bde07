/*
 * Gives out the starting equipment in three passes, run each time the state has loaded: resolve
 * the kit, add it to the inventory and save, then announce and wear the added entries. The saved
 * flag ends the run at once on later loads. It is set between the second and third pass, so
 * whatever happens while wearing cannot issue the kit again.
 */
#include "CoreLogic/Items/DefaultInventoryManager.h"

#include <fmt/format.h>

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"

namespace TW::RH::CoreLogic::Items {

void DefaultInventoryManager::ValidateDefaultItems() {
  Debug::Log(fmt::format("InternalInit {0}", state_->DefaultItemsIssues ? "True" : "False"));
  if (state_->DefaultItemsIssues) return;
  const auto heroes = heroes_.Value();
  if (!heroes) {
    Debug::LogWarning("No heroes manager: the starting equipment is issued at a later start");
    return;
  }

  // Keeps each item with its definition, so the adding pass needs no second lookup.
  struct Resolved {
    Inventory::InventoryItem item;
    Inventory::InventoryManager::ItemDataPtr data;
  };
  std::vector<Resolved> kit;
  for (const auto& [id, value] : heroes->GetCurrentHeroEquipments()) {
    Inventory::InventoryItem item(id, value);
    auto data = inventory_->GetInventoryItemData(id);
    if (!data) {
      Debug::LogError(fmt::format("The starting equipment names an unknown item {0}", id));
      // An unknown id costs only its own piece; the rest of the kit goes on.
      continue;
    }
    kit.push_back({std::move(item), std::move(data)});
  }

  std::vector<Inventory::InventoryManager::AddedEntry> added;
  for (const auto& piece : kit) added.push_back(inventory_->AddResolvedItem(piece.data, piece.item, false));
  state_->DefaultItemsIssues = true;
  // Registered now, so that a failure below still leaves the flag in the next save with the items.
  RegisterState();
  Save();

  const auto equipment = equipment_.Value();
  for (const auto& entry : added) {
    if (!entry) continue;
    inventory_->OnInventoryItemAdded.Emit(entry.Data);
    inventory_->OnItemsAdd.Emit();
    inventory_->SaveState();
    if (!entry.Equipment) continue;
    // The entry is already in the inventory at this point, so it stays there unworn.
    if (!equipment) {
      Debug::LogWarning(fmt::format("No equipment manager: {0} is not worn", entry.Equipment->ID));
      continue;
    }
    const auto view = inventory_->CreateEquipmentItemInfo(entry.Equipment);
    Equipment::EquipmentPlace place = Equipment::EquipmentPlace::None;
    // Asked piece by piece after the earlier ones were worn, so the check sees the places they
    // took.
    if (view.Data && equipment->CanEquipment(view.Data->Kind(), place)) equipment->Equip(view, place);
  }
}

}  // namespace TW::RH::CoreLogic::Items

namespace TW::RH::CoreLogic::Container {

void RegisterDefaultInventoryManager(ServiceCollection& services) {
  services.AddSingleton<Items::DefaultInventoryManager>();
}

}  // namespace TW::RH::CoreLogic::Container
