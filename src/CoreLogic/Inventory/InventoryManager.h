// Owns the saved record of everything the player holds as items: stackable materials counted per
// definition id, and equipment entries, each with its own unique id, level and equipped flag. Equipment
// places, upgrades, merging, dismantling and the tarot deck add and remove entries through it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/OrderedMap.h"
#include "Common/Signal.h"
#include "CoreLogic/Equipment/EquipmentItemInfo.h"
#include "CoreLogic/Inventory/InventoryItem.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Inventory {
struct InventoryState;
}

namespace TW::RH::CoreLogic {
extern template class StateManager<Inventory::InventoryState>;
}

namespace TW::RH::CoreLogic::Inventory {

class InventoryManager final : public StateManager<InventoryState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::InventoryManager;
  static constexpr int32_t kSetupOrder = 9991;
  using EquipmentDataPtr = std::shared_ptr<const Equipment::EquipmentData>;
  using ItemDataPtr = std::shared_ptr<const Items::IInventoryItemData>;

  // What AddItem created or grew: an equipment entry or a material entry, or neither.
  struct AddedEntry {
    std::shared_ptr<Equipment::EquipmentState> Equipment;
    std::shared_ptr<MaterialState> Material;
    ItemDataPtr Data;
    explicit operator bool() const { return Equipment || Material; }
  };

  InventoryManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                   std::shared_ptr<Items::ItemsManager> items,
                   std::shared_ptr<CoreLogic::Events::EventManager> eventManager)
      : StateManager(std::move(state), std::move(log), std::move(eventManager)), items_(std::move(items)) {}

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // Adds each item in order without single notifications, then emits OnSeveralInventoryItemAdded with
  // the definitions added (those of unknown ids left out), then OnItemsAdd, then runs the save hooks.
  void AddItems(const std::vector<InventoryItem>& items);
  // Resolves the id through the item manager (a random-item id draws one of its items): equipment gets
  // a new entry at level item.Value, the drawn or named material grows by item.Value. An unknown id adds
  // nothing. With invokeSave: OnInventoryItemAdded, OnItemsAdd and the save hooks.
  AddedEntry AddItem(const InventoryItem& item, bool invokeSave);
  // The same for a definition already resolved; item.Id is not read again.
  AddedEntry AddResolvedItem(const ItemDataPtr& data, const InventoryItem& item, bool invokeSave);
  // Grows a material without notification or save.
  std::shared_ptr<MaterialState> AddMaterials(const std::string& id, int32_t count);
  // A new equipment entry (fresh unique id, new, not equipped) without notification or save.
  std::shared_ptr<Equipment::EquipmentState> AddEquipment(const EquipmentDataPtr& data, int32_t level);
  // Takes from a material; at 0 or below its entry goes. Notifies and saves even when it is not held.
  void RemoveMaterials(const std::string& id, int32_t count);
  // Removes the entry with that unique id; notifies and saves only when it was held.
  void RemoveEquipment(const std::shared_ptr<Equipment::EquipmentState>& state);
  // Takes back up to `count` entries of each equipment id (a count of 0 or less takes none): the unworn
  // ones oldest first, worn ones only when those do not make up the count (QuestItemsToTake); notifies
  // once and saves.
  void RemoveQuestItems(const OrderedMap<std::string, int32_t>& items);

  // Entries of an equipment id, or the quantity of a material; 0 for an unknown id.
  [[nodiscard]] int32_t ItemCount(const std::string& id) const;
  [[nodiscard]] bool IsEquippedBy(const std::string& equipmentId) const;
  [[nodiscard]] static bool IsEquipment(const Items::IInventoryItemData& data) {
    return dynamic_cast<const Equipment::EquipmentData*>(&data) != nullptr;
  }
  // Definitions of the given kinds and rarities held exactly twice (a third copy would complete a
  // merge), in order of first appearance.
  [[nodiscard]] std::vector<EquipmentDataPtr> GetMergeItems(
      const std::vector<Equipment::EquipmentType>& equipmentTypes,
      const std::vector<Equipment::Rarity>& raritiesInfo) const;

  [[nodiscard]] const std::vector<MaterialItemInfo>& GetMaterials() const { return materialViews_; }
  [[nodiscard]] const std::vector<Equipment::EquipmentItemInfo>& GetEquipment() const {
    return equipmentViews_;
  }
  [[nodiscard]] std::vector<Equipment::EquipmentItemInfo> GetEquipmentSorting(bool sortingByRarity) const {
    return Sort(equipmentViews_, sortingByRarity);
  }
  // Stable sorts, every key descending: by rarity, kind and name, or by kind, rarity and name.
  [[nodiscard]] static std::vector<Equipment::EquipmentItemInfo> Sort(
      std::vector<Equipment::EquipmentItemInfo> equipmentItems, bool sortingByRarity);
  [[nodiscard]] static std::vector<EquipmentDataPtr> SortByRarity(std::vector<EquipmentDataPtr> data);

  [[nodiscard]] ItemDataPtr GetInventoryItemData(const std::string& id) {
    return items_->GetItemDataById(id);
  }
  // A view of a held entry with its definition (no definition when the id has none).
  [[nodiscard]] Equipment::EquipmentItemInfo CreateEquipmentItemInfo(
      const std::shared_ptr<Equipment::EquipmentState>& state) const;
  // A view of a fresh level-1 entry of that definition that is not added to the inventory.
  [[nodiscard]] Equipment::EquipmentItemInfo CreateEquipmentItemInfo(const std::string& id) const;
  [[nodiscard]] std::shared_ptr<Equipment::EquipmentState> GetEquipmentStateByUniqueID(
      const std::string& uniqueID);
  void Equip(const std::shared_ptr<Equipment::EquipmentState>& state) { SetEquipped(state, true); }
  void Unequip(const std::shared_ptr<Equipment::EquipmentState>& state) { SetEquipped(state, false); }

  // Runs the save hooks (callers that changed an entry in place).
  void SaveState() { Save(); }

  Signal<> OnItemsAdd;
  Signal<> OnItemsRemove;
  Signal<const ItemDataPtr&> OnInventoryItemAdded;
  Signal<const std::vector<ItemDataPtr>&> OnSeveralInventoryItemAdded;

  void Dispose() override {}

 protected:
  void CreateNewState() override;
  void OnStateLoaded() override;

 private:
  [[nodiscard]] EquipmentDataPtr EquipmentDefinition(const std::string& id) const;
  [[nodiscard]] std::shared_ptr<const Items::MaterialData> MaterialDefinition(const std::string& id) const;
  void BuildIndex();
  void Detach(const std::shared_ptr<Equipment::EquipmentState>& state);
  void SetEquipped(const std::shared_ptr<Equipment::EquipmentState>& state, bool equipped);

  std::shared_ptr<Items::ItemsManager> items_;
  std::vector<MaterialItemInfo> materialViews_;
  std::vector<Equipment::EquipmentItemInfo> equipmentViews_;
  std::unordered_map<std::string, std::shared_ptr<Equipment::EquipmentState>> byUniqueId_;
  bool indexBuilt_ = false;
};

}  // namespace TW::RH::CoreLogic::Inventory
