// Merges three items of one definition into one item of the definition the fusion table names for them,
// at the highest of their levels, in the place one of them was worn in.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Signal.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Equipment/EquipmentItemInfo.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Manager.h"

namespace TW::RH::CoreLogic::Fusion {

class FusionManager final : public Manager {
 public:
  // The number of items a merge consumes.
  static constexpr size_t kMergeCount = 3;

  // Builds the fusion map; throws std::invalid_argument when two rows merge the same definition.
  FusionManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                std::shared_ptr<Inventory::InventoryManager> inventory,
                std::shared_ptr<Equipment::EquipmentManager> equipment,
                std::shared_ptr<Items::ItemsManager> items, std::shared_ptr<Defaults::DefsManager> defs);

  [[nodiscard]] static bool CanMerge(const std::vector<Equipment::EquipmentItemInfo>& equipmentItems) {
    return equipmentItems.size() == kMergeCount;
  }
  [[nodiscard]] bool HasFusion(const std::string& id) const { return fusionMap_.contains(id); }
  // Consumes the items and adds the merged one: its view, or none when the merge is refused (logged) and
  // nothing changed. Refused unless there are exactly three distinct held entries of one definition that
  // has a fusion row whose result is defined. The items go first (their places emptied), then the
  // result is added and worn in the place of the last worn one.
  std::optional<Equipment::EquipmentItemInfo> Merge(
      const std::vector<Equipment::EquipmentItemInfo>& equipmentItems);
  // The held items that can be merged, best candidates first: those held three times or more, then by
  // rarity, kind and name, all descending.
  [[nodiscard]] std::vector<Equipment::EquipmentItemInfo> GetEquipmentForFuse() const;

  Signal<const Equipment::EquipmentItemInfo&> ItemMerged;

  void Dispose() override {}

 private:
  [[nodiscard]] bool CheckMerge(const std::vector<Equipment::EquipmentItemInfo>& equipmentItems,
                                std::shared_ptr<const Items::IInventoryItemData>& result) const;

  std::shared_ptr<Inventory::InventoryManager> inventory_;
  std::shared_ptr<Equipment::EquipmentManager> equipment_;
  std::shared_ptr<Items::ItemsManager> items_;
  std::unordered_map<std::string, std::string> fusionMap_;
};

}  // namespace TW::RH::CoreLogic::Fusion
