/*
 * Changes the saved materials and equipment and keeps three derived structures in step with them:
 * the material views, the equipment views and an index by unique id. They share the saved entries
 * through pointers, so a change inside an entry shows everywhere, while adding or removing one
 * must touch each structure that holds it. OnStateLoaded rebuilds the views, and the index is
 * filled on first need. AddMaterials, AddEquipment and Detach change data silently; the operations
 * built on them emit their signals after the change and run the save hooks last.
 */
#include "CoreLogic/Inventory/InventoryManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "CoreLogic/Common/Guid.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Inventory/InventoryState.h"
#include "CoreLogic/Inventory/QuestItemsToTake.h"

namespace TW::RH::CoreLogic {
// The header declares this instantiation extern, so it has to be defined once, here, where
// InventoryState is a complete type; without it the base's members would not link.
template class StateManager<Inventory::InventoryState>;
}

namespace TW::RH::CoreLogic::Inventory {

void InventoryManager::CreateNewState() {
  state_ = std::make_shared<InventoryState>();
}

using Equipment::EquipmentItemInfo;
using Equipment::EquipmentState;
using Equipment::EquipmentType;
using Equipment::Rarity;

namespace {

int RarityPriority(Rarity rarity) {
  // A value outside 1 to 6 ranks 0 and so comes last in the descending sorts.
  const auto value = static_cast<int32_t>(rarity);
  return value >= 1 && value <= 6 ? value : 0;
}

int KindPriority(EquipmentType kind) {
  switch (kind) {
    case EquipmentType::Weapon:
      return 5;
    case EquipmentType::Armor:
      return 4;
    case EquipmentType::Ring:
      return 3;
    case EquipmentType::Pet:
      return 2;
    case EquipmentType::Amulet:
      return 1;
    default:
      return 0;
  }
}

// Descending on (first, second, name).
bool Before(const Equipment::EquipmentData* a, const Equipment::EquipmentData* b, bool byRarity) {
  // Null definitions go after all others, and two nulls compare equal, which keeps the strict
  // ordering that std::stable_sort requires.
  if (!a || !b) return a && !b;
  // For a ring of rarity 4 and a weapon of rarity 3, sorting by rarity puts the ring first (4 >
  // 3), sorting by kind the weapon (5 > 3).
  const int a1 = byRarity ? RarityPriority(a->Rarity) : KindPriority(a->Kind());
  const int b1 = byRarity ? RarityPriority(b->Rarity) : KindPriority(b->Kind());
  if (a1 != b1) return a1 > b1;
  const int a2 = byRarity ? KindPriority(a->Kind()) : RarityPriority(a->Rarity);
  const int b2 = byRarity ? KindPriority(b->Kind()) : RarityPriority(b->Rarity);
  if (a2 != b2) return a2 > b2;
  return a->Name() > b->Name();
}

}  // namespace

Equipment::EquipmentItemInfo InventoryManager::CreateEquipmentItemInfo(
    const std::shared_ptr<EquipmentState>& state) const {
  return {state ? EquipmentDefinition(state->ID) : nullptr, state};
}

// The new state enters neither the saved list nor the index, so GetEquipmentStateByUniqueID does
// not find it. For an unknown id the view still has a state, but no definition, and the rarity
// keeps its default.
Equipment::EquipmentItemInfo InventoryManager::CreateEquipmentItemInfo(const std::string& id) const {
  auto data = EquipmentDefinition(id);
  auto state = std::make_shared<EquipmentState>();
  state->ID = id;
  state->UniqueID = Common::Guid::NewGuid();
  if (data) state->Rarity = data->Rarity;
  return {std::move(data), std::move(state)};
}

InventoryManager::EquipmentDataPtr InventoryManager::EquipmentDefinition(const std::string& id) const {
  std::shared_ptr<const Items::IInventoryItemData> data;
  if (!items_->TryGetInventoryItemData(id, data)) return nullptr;
  // An id that belongs to another type of item gives null here, just like an unknown one.
  return std::dynamic_pointer_cast<const Equipment::EquipmentData>(data);
}

std::shared_ptr<const Items::MaterialData> InventoryManager::MaterialDefinition(const std::string& id) const {
  std::shared_ptr<const Items::IInventoryItemData> data;
  if (!items_->TryGetInventoryItemData(id, data)) return nullptr;
  return std::dynamic_pointer_cast<const Items::MaterialData>(data);
}

// Entries without a definition stay in the state and can still be found by unique id, but whatever
// works from the views, such as GetMergeItems and RemoveQuestItems, passes over them.
void InventoryManager::OnStateLoaded() {
  materialViews_.clear();
  equipmentViews_.clear();
  byUniqueId_.clear();
  // Makes the next BuildIndex read the newly loaded entries; with the flag left set, the cleared
  // index would stay empty.
  indexBuilt_ = false;
  for (const auto& [id, entry] : state_->Materials) {
    auto data = MaterialDefinition(id);
    if (!data) {
      Debug::LogError(
          fmt::format("Inventory: no material definition {0}; the entry is kept without a view", id));
      continue;
    }
    materialViews_.push_back({std::move(data), entry});
  }
  for (const auto& entry : state_->Equipment) {
    auto data = EquipmentDefinition(entry->ID);
    if (!data) {
      Debug::LogError(
          fmt::format("Inventory: no equipment definition {0}; the entry is kept without a view", entry->ID));
      continue;
    }
    equipmentViews_.push_back({std::move(data), entry});
  }
}

void InventoryManager::BuildIndex() {
  if (indexBuilt_) return;
  // emplace keeps the first entry if two share a unique id.
  for (const auto& entry : state_->Equipment) byUniqueId_.emplace(entry->UniqueID, entry);
  indexBuilt_ = true;
}

void InventoryManager::AddItems(const std::vector<InventoryItem>& items) {
  std::vector<ItemDataPtr> added;
  for (const auto& item : items) {
    // Passing false holds back the single signals and saves, so five items cause one round of both
    // after the loop. Items that produced no entry are not reported.
    if (auto entry = AddItem(item, false)) added.push_back(std::move(entry.Data));
  }
  OnSeveralInventoryItemAdded.Emit(added);
  OnItemsAdd.Emit();
  Save();
}

InventoryManager::AddedEntry InventoryManager::AddItem(const InventoryItem& item, bool invokeSave) {
  return AddResolvedItem(items_->GetItemDataById(item.Id), item, invokeSave);
}

InventoryManager::AddedEntry InventoryManager::AddResolvedItem(const ItemDataPtr& data,
                                                               const InventoryItem& item, bool invokeSave) {
  AddedEntry added;
  if (!data) return added;
  // Data is set even if no entry results below, so success is read from the AddedEntry itself, not
  // from Data.
  added.Data = data;
  if (data->LootKind() == Items::LootType::Equipment) {
    if (auto equipment = std::dynamic_pointer_cast<const Equipment::EquipmentData>(data))
      added.Equipment = AddEquipment(equipment, item.Value);
  } else if (data->LootKind() == Items::LootType::Material) {
    // Uses the definition's own id because the requested one may have been a random-item id that
    // resolved to a different item.
    added.Material = AddMaterials(data->ID(), item.Value);
  }
  if (added && invokeSave) {
    OnInventoryItemAdded.Emit(data);
    OnItemsAdd.Emit();
    Save();
  }
  return added;
}

std::shared_ptr<MaterialState> InventoryManager::AddMaterials(const std::string& id, int32_t count) {
  // operator[] inserts a null pointer for a new id, which the next check fills. The view is added
  // only at that moment, so a material has at most one; later growth shows through the shared
  // entry.
  auto& entry = state_->Materials[id];
  if (!entry) {
    entry = std::make_shared<MaterialState>();
    entry->ID = id;
    if (auto data = MaterialDefinition(id)) materialViews_.push_back({std::move(data), entry});
  }
  entry->Quantity += count;
  return entry;
}

std::shared_ptr<EquipmentState> InventoryManager::AddEquipment(const EquipmentDataPtr& data, int32_t level) {
  BuildIndex();
  auto entry = std::make_shared<EquipmentState>();
  entry->ID = data->ID();
  entry->UniqueID = Common::Guid::NewGuid();
  entry->Rarity = data->Rarity;
  entry->IsNew = true;
  entry->IsEquiped = false;
  entry->Level = level;
  byUniqueId_[entry->UniqueID] = entry;
  // Both lists grow at the end, so new entries follow the older ones; picking the oldest first and
  // the order of first appearance in GetMergeItems depend on this.
  state_->Equipment.push_back(entry);
  equipmentViews_.push_back({data, entry});
  return entry;
}

void InventoryManager::RemoveMaterials(const std::string& id, int32_t count) {
  if (const auto it = state_->Materials.find(id); it != state_->Materials.end()) {
    it->second->Quantity -= count;
    // Taking 5 from 3 leaves -2, which removes the entry just as an exact 0 does; the shortfall is
    // not reported to the caller.
    if (it->second->Quantity < 1) {
      const auto entry = it->second;
      std::erase_if(materialViews_, [&entry](const MaterialItemInfo& view) { return view.State == entry; });
      state_->Materials.erase(id);
    }
  }
  OnItemsRemove.Emit();
  Save();
}

void InventoryManager::Detach(const std::shared_ptr<EquipmentState>& state) {
  BuildIndex();
  // Copied because `state` may refer to a pointer inside the very lists erased from below; after
  // the first erase it could name another entry or none.
  const std::string uniqueId = state->UniqueID;
  std::erase_if(state_->Equipment, [&uniqueId](const auto& entry) { return entry->UniqueID == uniqueId; });
  byUniqueId_.erase(uniqueId);
  std::erase_if(equipmentViews_,
                [&uniqueId](const EquipmentItemInfo& view) { return view.State->UniqueID == uniqueId; });
}

void InventoryManager::RemoveEquipment(const std::shared_ptr<EquipmentState>& state) {
  if (!state) return;
  // Compares unique ids, not pointers, so a separate state object carrying the id of a held entry
  // also removes that entry.
  const bool held = std::any_of(state_->Equipment.begin(), state_->Equipment.end(),
                                [&state](const auto& entry) { return entry->UniqueID == state->UniqueID; });
  if (!held) return;
  Detach(state);
  OnItemsRemove.Emit();
  Save();
}

void InventoryManager::RemoveQuestItems(const OrderedMap<std::string, int32_t>& items) {
  // The selection is evaluated once, before the first Detach alters the views it was made from.
  for (const auto& entry : QuestItemsToTake(equipmentViews_, items)) Detach(entry);
  OnItemsRemove.Emit();
  Save();
}

// For equipment each entry counts as one, worn or not and whatever its level. An id without a
// definition gives 0 even if the state still holds entries of it.
int32_t InventoryManager::ItemCount(const std::string& id) const {
  std::shared_ptr<const Items::IInventoryItemData> data;
  if (!items_->TryGetInventoryItemData(id, data)) return 0;
  if (data->LootKind() == Items::LootType::Equipment) {
    return static_cast<int32_t>(std::count_if(state_->Equipment.begin(), state_->Equipment.end(),
                                              [&id](const auto& entry) { return entry->ID == id; }));
  }
  const auto it = state_->Materials.find(id);
  return it == state_->Materials.end() ? 0 : it->second->Quantity;
}

bool InventoryManager::IsEquippedBy(const std::string& equipmentId) const {
  return std::any_of(state_->Equipment.begin(), state_->Equipment.end(), [&equipmentId](const auto& entry) {
    return entry->ID == equipmentId && entry->IsEquiped;
  });
}

std::vector<InventoryManager::EquipmentDataPtr> InventoryManager::GetMergeItems(
    const std::vector<EquipmentType>& equipmentTypes, const std::vector<Rarity>& raritiesInfo) const {
  std::vector<EquipmentDataPtr> order;
  // Counts per definition object, so copies add up only while their views point to the same one.
  std::unordered_map<const Equipment::EquipmentData*, int> counts;
  for (const auto& view : equipmentViews_) {
    if (!view.Data) continue;
    // An empty list of kinds or rarities lets nothing through; it does not mean "no filter".
    if (std::find(equipmentTypes.begin(), equipmentTypes.end(), view.Data->Kind()) == equipmentTypes.end())
      continue;
    if (std::find(raritiesInfo.begin(), raritiesInfo.end(), view.Data->Rarity) == raritiesInfo.end())
      continue;
    if (counts[view.Data.get()]++ == 0) order.push_back(view.Data);
  }
  // With copies A, B, A, C, C, C the counts are 2, 1 and 3, and only A remains.
  std::erase_if(order, [&counts](const EquipmentDataPtr& data) { return counts[data.get()] != 2; });
  return order;
}

// Works on its own copy, so the inventory's views keep their order.
std::vector<EquipmentItemInfo> InventoryManager::Sort(std::vector<EquipmentItemInfo> equipmentItems,
                                                      bool sortingByRarity) {
  std::stable_sort(equipmentItems.begin(), equipmentItems.end(),
                   [sortingByRarity](const EquipmentItemInfo& a, const EquipmentItemInfo& b) {
                     return Before(a.Data.get(), b.Data.get(), sortingByRarity);
                   });
  return equipmentItems;
}

std::vector<InventoryManager::EquipmentDataPtr> InventoryManager::SortByRarity(
    std::vector<EquipmentDataPtr> data) {
  std::stable_sort(data.begin(), data.end(), [](const EquipmentDataPtr& a, const EquipmentDataPtr& b) {
    return Before(a.get(), b.get(), true);
  });
  return data;
}

std::shared_ptr<EquipmentState> InventoryManager::GetEquipmentStateByUniqueID(const std::string& uniqueID) {
  // An empty id finds nothing, even if a saved entry has an empty unique id.
  if (uniqueID.empty()) return nullptr;
  BuildIndex();
  const auto it = byUniqueId_.find(uniqueID);
  return it == byUniqueId_.end() ? nullptr : it->second;
}

// Sets the flag on the shared entry without emitting a signal and without touching other worn
// entries; keeping one item per place is up to the caller.
void InventoryManager::SetEquipped(const std::shared_ptr<EquipmentState>& state, bool equipped) {
  if (!state) return;
  state->IsEquiped = equipped;
  Save();
}

}  // namespace TW::RH::CoreLogic::Inventory

namespace TW::RH::CoreLogic::Container {

// A singleton, because the views, the index and the signal subscriptions live in the instance and
// must be the same for all users.
void RegisterInventoryManager(ServiceCollection& services) {
  services.AddSingleton<Inventory::InventoryManager>();
}

}  // namespace TW::RH::CoreLogic::Container
