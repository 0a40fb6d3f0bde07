// The read-only preview of everything a set of prize tables can give, each amount as a range; the
// battle-pass views show it. "Plain" means one kind of prize with one fixed amount.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/OrderedMap.h"
#include "CoreLogic/Builder.h"
#include "CoreLogic/Common/IntRange.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Items/ItemTables.h"
#include "CoreLogic/Items/MaterialData.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Shop/ChestKeyType.h"

namespace TW::RH::CoreLogic::Rewards {

class RewardInfo {
 public:
  using IntRange = Common::IntRange;

  // Every range IntRange::Zero, everything empty, PlainRewardCount 1. Either table may be null.
  RewardInfo(std::shared_ptr<const Items::InventoryItemsTable> itemsData,
             std::shared_ptr<const Items::RandomItemsTable> randomItemsData)
      : items_(std::move(itemsData)), randomItems_(std::move(randomItemsData)) {}

  // Widens the preview by one prize. Known here: the currency keys, "energy", "Experience",
  // "free_resurrection", "common_key", "rare_key", item ids and random-item ids; anything else is
  // ignored, including the other chest keys, heroes and skins.
  void SetReward(const std::string& rewardId, int32_t amount);
  void SetChestKey(Shop::ChestKeyType keyType, int32_t value) { Widen(ChestKeys, keyType, value); }
  void SetMaterial(const RewardItems::MaterialPtr& materialData, int32_t value) {
    Widen(Materials, materialData, value);
  }
  void SetRandomItem(const RewardItems::RandomItemPtr& data, int32_t value) {
    Widen(RandomItems, data, value);
  }
  // Remembers the definition; equipment joins Equipments (value ignored), a material SetMaterial.
  void SetItem(const std::shared_ptr<const Items::IInventoryItemData>& lootData, int32_t value);
  void SetEquipment(const RewardItems::EquipmentPtr& equipmentData);
  // Decides IsPlainReward and PlainRewardCount (0 for an empty preview).
  void Validate();
  void SetNotPlainReward() {
    PlainRewardCount = -1;
    IsPlainReward = false;
  }

  // Widening by a value: 0 leaves the range, Zero becomes value..value, else min/max take it in.
  [[nodiscard]] static IntRange Widened(IntRange range, int32_t value);

  class Builder : public CoreLogic::Builder<RewardInfo> {
   public:
    Builder(std::shared_ptr<const Items::InventoryItemsTable> items,
            std::shared_ptr<const Items::RandomItemsTable> randomItems)
        : items_(std::move(items)), randomItems_(std::move(randomItems)) {}

    // One prize group the reward can pay out; a null table does nothing.
    Builder& SetRewards(const RewardTable* itemsWithCount);

   protected:
    void PrepareInstance(const std::shared_ptr<RewardInfo>& instance) override {
      if (instance) instance->Validate();
    }
    [[nodiscard]] std::shared_ptr<RewardInfo> CreateNewInstance() override {
      return std::make_shared<RewardInfo>(items_, randomItems_);
    }
    void Cleanup() override {
      items_.reset();
      randomItems_.reset();
    }
    // A preview is always taken with clean-up: throws std::logic_error.
    [[nodiscard]] std::shared_ptr<RewardInfo> CreateInstanceCopy(const std::shared_ptr<RewardInfo>&) override;

   private:
    std::shared_ptr<const Items::InventoryItemsTable> items_;
    std::shared_ptr<const Items::RandomItemsTable> randomItems_;
  };

  IntRange SoftReward = IntRange::Zero;
  IntRange HardReward = IntRange::Zero;
  IntRange FestivalCurrency = IntRange::Zero;
  IntRange RecurringEventCurrency = IntRange::Zero;
  IntRange HomewardBoneCurrency = IntRange::Zero;
  IntRange BloodEssenceCurrency = IntRange::Zero;
  IntRange HeroProgressReward = IntRange::Zero;
  IntRange EnergyReward = IntRange::Zero;
  IntRange ExperienceReward = IntRange::Zero;
  IntRange FreeResurrection = IntRange::Zero;
  IntRange AmethystCurrency = IntRange::Zero;
  std::map<Shop::ChestKeyType, IntRange> ChestKeys;
  // Equipment that can be given, each once, in the order first set.
  std::vector<RewardItems::EquipmentPtr> Equipments;
  std::map<RewardItems::MaterialPtr, IntRange> Materials;
  std::map<RewardItems::RandomItemPtr, IntRange> RandomItems;
  // The item definition set last.
  std::shared_ptr<const Items::IInventoryItemData> ItemData;
  bool IsPlainReward = false;
  int32_t PlainRewardCount = 1;

 private:
  template <class Map, class Key>
  static void Widen(Map& map, const Key& key, int32_t value) {
    const auto it = map.find(key);
    const IntRange current = it == map.end() ? IntRange::Zero : it->second;
    map.insert_or_assign(key, Widened(current, value));
  }

  std::shared_ptr<const Items::InventoryItemsTable> items_;
  std::shared_ptr<const Items::RandomItemsTable> randomItems_;
};

}  // namespace TW::RH::CoreLogic::Rewards
