/*
 * Computes the refund of a chosen item, then swaps the item for that refund and later announces
 * the dismantle. SetCurrentItem stores the item and its refund together, and Deconstruct pays
 * exactly those stored amounts. Two flags drive the steps: refundPending_ lets a choice be paid
 * once, and notifyPending_ carries the dismantle over to ApplyReward.
 */
#include "CoreLogic/Fusion/DeconstructManager.h"

#include <fmt/format.h>

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Equipment/Events/EquipmentEvents.h"
#include "CoreLogic/ProgressionEvents.h"

namespace TW::RH::CoreLogic::Fusion {

DeconstructManager::DeconstructManager(std::shared_ptr<StateLoading::IStateProvider> state,
                                       std::shared_ptr<ILog> log,
                                       std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                       std::shared_ptr<Inventory::InventoryManager> inventory,
                                       std::shared_ptr<Equipment::EquipmentManager> equipment,
                                       std::shared_ptr<Rewards::RewardsManager> rewards,
                                       std::shared_ptr<Items::ItemsManager> items)
    : Manager(std::move(state), std::move(log), std::move(eventManager)),
      inventory_(std::move(inventory)),
      equipment_(std::move(equipment)),
      rewards_(std::move(rewards)),
      items_(std::move(items)) {}

void DeconstructManager::SetCurrentItem(const Equipment::EquipmentItemInfo& item) {
  // Cleared before the check, so an item without data or state leaves no earlier refund behind.
  item_.reset();
  rewardItems_.reset();
  scroll_.reset();
  softCount_ = scrollCount_ = 0;
  refundPending_ = false;
  if (!item.Data || !item.State) return;
  int64_t soft = 0;
  int64_t scrolls = 0;
  // Both ends count: an item of level 3 adds rows 1, 2 and 3. The sums are kept in 64 bits until
  // the totals are narrowed below.
  for (int32_t level = 1; level <= item.State->Level; ++level) {
    const auto& row = equipment_->GetProgressionData(level);
    soft += row.SoftPrice;
    scrolls += row.ScrollPrice;
  }
  // Three to the power of the rarity's number: rarity 2 gives 9, which adds 4500 soft currency and
  // 18 scrolls.
  int64_t rarityFactor = 1;
  for (int32_t step = 0; step < static_cast<int32_t>(item.Data->Rarity); ++step) rarityFactor *= 3;
  softCount_ = static_cast<int32_t>(soft + 500 * rarityFactor);
  scrollCount_ = static_cast<int32_t>(scrolls + 2 * rarityFactor);
  scroll_ = equipment_->GetScrollByType(item.Data->Kind());

  rewardItems_ =
      std::make_shared<Rewards::RewardItems>(items_->InventoryItemsData(), items_->RandomItemsData());
  rewardItems_->AddSoftCurrency(softCount_);
  if (scroll_) {
    rewardItems_->AddMaterials(scroll_, scrollCount_);
  } else if (item.Data->IsDismantlable()) {
    Debug::LogError(fmt::format("{0} has no scroll: its refund pays no scrolls", item.State->ID));
  }
  // Set last, so an exception from a missing price row leaves no item chosen.
  item_ = item;
  refundPending_ = true;
}

void DeconstructManager::Deconstruct() {
  if (!item_ || !refundPending_ || !item_->Data->IsDismantlable()) return;
  const auto& entry = item_->State;
  // Compares the entry itself and not just its id, so a different entry under the same id is
  // refused too.
  if (inventory_->GetEquipmentStateByUniqueID(entry->UniqueID) != entry) {
    Debug::LogError(fmt::format("{0} is not held any more: nothing is dismantled", entry->ID));
    return;
  }
  // The place is emptied while the entry is still in the inventory, so no place is left pointing
  // at a removed item.
  Equipment::EquipmentPlace place = Equipment::EquipmentPlace::None;
  if (entry->IsEquiped && equipment_->TryToGetEquipmentPlace(entry->UniqueID, place))
    equipment_->Unequip(place);
  inventory_->RemoveEquipment(entry);
  // Dropped before the payment, so a call made from within it cannot pay again.
  refundPending_ = false;
  rewards_->ApplyReward(*rewardItems_, std::string(kRewardSource));
  notifyPending_ = true;
  PushEvent(Equipment::Events::ItemDeconstructedEvent{});
  PushEvent(ItemDismantledEvent{entry->ID});
}

void DeconstructManager::ApplyReward() {
  if (!notifyPending_) return;
  // Lowered before the signal, so a handler that calls back in does not raise it again.
  notifyPending_ = false;
  OnItemsDeconstruct.Emit();
}

}  // namespace TW::RH::CoreLogic::Fusion

namespace TW::RH::CoreLogic::Container {

void RegisterDeconstructManager(ServiceCollection& services) {
  services.AddSingleton<Fusion::DeconstructManager>();
}

}  // namespace TW::RH::CoreLogic::Container
