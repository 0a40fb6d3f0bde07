// Which equipment entries a quest takes back when it is handed in.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/OrderedMap.h"
#include "CoreLogic/Equipment/EquipmentItemInfo.h"
#include "CoreLogic/Equipment/EquipmentState.h"

namespace TW::RH::CoreLogic::Inventory {

// Up to `count` entries of each id of `items` among `held` (in inventory order): the unworn ones oldest
// first, then worn ones oldest first while the count is not met. A count of 0 or less takes none.
inline std::vector<std::shared_ptr<Equipment::EquipmentState>> QuestItemsToTake(
    const std::vector<Equipment::EquipmentItemInfo>& held, const OrderedMap<std::string, int32_t>& items) {
  std::vector<std::shared_ptr<Equipment::EquipmentState>> taken;
  for (const auto& [id, count] : items) {
    if (count <= 0) continue;
    std::vector<std::shared_ptr<Equipment::EquipmentState>> copies;
    for (const auto& view : held) {
      if (view.State->ID == id) copies.push_back(view.State);
    }
    // A worn copy goes only when the loose ones do not make up the count.
    std::stable_partition(copies.begin(), copies.end(), [](const auto& entry) { return !entry->IsEquiped; });
    const size_t take = std::min(copies.size(), static_cast<size_t>(count));
    taken.insert(taken.end(), copies.begin(), copies.begin() + static_cast<std::ptrdiff_t>(take));
  }
  return taken;
}

}  // namespace TW::RH::CoreLogic::Inventory
