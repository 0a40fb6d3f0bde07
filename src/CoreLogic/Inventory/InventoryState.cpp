/*
 * Tidies an inventory record once its JSON has been read: equipment is filtered in place, while
 * the material map is built anew and swapped in.
 */
#include "CoreLogic/Inventory/InventoryState.h"

#include <unordered_set>

#include <fmt/format.h>

#include "CoreLogic/Debug.h"

namespace TW::RH::CoreLogic::Inventory {

void InventoryState::AfterJsonRead() {
  std::unordered_set<std::string> seen;
  std::erase_if(Equipment, [&seen](const std::shared_ptr<Equipment::EquipmentState>& entry) {
    if (!entry) return true;
    // The insert fails for an id already seen, so the earliest entry wins: A, B, A keeps the first
    // A and B.
    if (seen.insert(entry->UniqueID).second) return false;
    Debug::LogError(
        fmt::format("Inventory: a second entry with the unique id {0} was dropped", entry->UniqueID));
    return true;
  });
  OrderedMap<std::string, std::shared_ptr<MaterialState>> materials;
  for (auto& [id, entry] : Materials) {
    if (!entry || entry->Quantity < 1) continue;
    entry->ID = id;
    materials[id] = std::move(entry);
  }
  Materials = std::move(materials);
}

}  // namespace TW::RH::CoreLogic::Inventory
