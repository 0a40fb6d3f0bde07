// Dismantles one item and pays back soft currency and the scroll of its kind: what its levels cost plus
// a sum that grows threefold with each rarity step.
//
// The window chooses the item (SetCurrentItem, which computes the refund it shows), then dismantles it
// (Deconstruct, which removes the item and credits the refund in the same step, so that ending the game
// in between loses nothing), then closes the reward display (ApplyReward).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Common/Signal.h"
#include "CoreLogic/Equipment/EquipmentItemInfo.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Manager.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Rewards/RewardsManager.h"

namespace TW::RH::CoreLogic::Fusion {

class DeconstructManager final : public Manager {
 public:
  // The source tag of every refund.
  static constexpr std::string_view kRewardSource = "destruct";

  DeconstructManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                     std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                     std::shared_ptr<Inventory::InventoryManager> inventory,
                     std::shared_ptr<Equipment::EquipmentManager> equipment,
                     std::shared_ptr<Rewards::RewardsManager> rewards,
                     std::shared_ptr<Items::ItemsManager> items);

  // Chooses the item and computes its refund: with L its level and r its rarity, soft = the soft prices
  // of levels 1 to L + 500 x 3^r, scrolls = their scroll prices + 2 x 3^r. Throws std::out_of_range when
  // a level has no price row.
  void SetCurrentItem(const Equipment::EquipmentItemInfo& item);
  // Removes the chosen item (emptying its place first) and credits its refund under "destruct", then
  // forgets the refund: a second call pays nothing. Nothing when no item is chosen, it is not held any
  // more or its definition is not dismantlable.
  void Deconstruct();
  // The reward display closed: raises OnItemsDeconstruct once per dismantled item. Pays nothing, the
  // refund was credited by Deconstruct.
  void ApplyReward();

  [[nodiscard]] int32_t SoftCount() const { return softCount_; }
  [[nodiscard]] int32_t ScrollCount() const { return scrollCount_; }
  // The refund of the chosen item; none before SetCurrentItem.
  [[nodiscard]] const std::shared_ptr<Rewards::RewardItems>& RewardItems() const { return rewardItems_; }
  // The scroll the refund pays (its icon is shown); none when the kind has none.
  [[nodiscard]] const std::shared_ptr<const Items::MaterialData>& Scroll() const { return scroll_; }

  Signal<> OnItemsDeconstruct;

  void Dispose() override {}

 private:
  std::shared_ptr<Inventory::InventoryManager> inventory_;
  std::shared_ptr<Equipment::EquipmentManager> equipment_;
  std::shared_ptr<Rewards::RewardsManager> rewards_;
  std::shared_ptr<Items::ItemsManager> items_;

  std::optional<Equipment::EquipmentItemInfo> item_;
  int32_t softCount_ = 0;
  int32_t scrollCount_ = 0;
  std::shared_ptr<Rewards::RewardItems> rewardItems_;
  std::shared_ptr<const Items::MaterialData> scroll_;
  // The refund of the chosen item is still to be paid.
  bool refundPending_ = false;
  // A dismantle waits for its reward display to close.
  bool notifyPending_ = false;
};

}  // namespace TW::RH::CoreLogic::Fusion
