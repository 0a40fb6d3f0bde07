// One bundle of prizes, built from prize tables (reward key -> amount) and credited in one go by the
// rewards manager. Keys are matched exactly: the eight currency keys, "energy", "Experience",
// "free_resurrection", the six chest keys, then item ids, random-item ids, hero ids and skin ids.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/OrderedMap.h"
#include "Common/SystemRandom.h"
#include "CoreLogic/Builder.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Items/ItemTables.h"
#include "CoreLogic/Items/MaterialData.h"
#include "CoreLogic/Shop/ChestKeyType.h"

namespace TW::RH::CoreLogic::Items {
class ItemsManager;
}

namespace TW::RH::CoreLogic::Rewards {

// A prize table as the definitions write it, in document order.
using RewardTable = OrderedMap<std::string, int32_t>;

class RewardItems {
 public:
  using EquipmentPtr = std::shared_ptr<const Equipment::EquipmentData>;
  using MaterialPtr = std::shared_ptr<const Items::MaterialData>;
  using RandomItemPtr = std::shared_ptr<const Items::IRandomItemData>;
  using MaterialCounts = OrderedMap<MaterialPtr, int32_t>;

  static constexpr std::string_view SoftKey = "SoftCurrency";
  static constexpr std::string_view HardKey = "HardCurrency";
  static constexpr std::string_view AmethystKey = "AmethystCurrency";
  static constexpr std::string_view FestivalKey = "FestivalCurrency";
  static constexpr std::string_view RecurringEventCurrencyKey = "RecurrencyEvent_Currency";
  static constexpr std::string_view HomewardBoneKey = "HomewardBone";
  static constexpr std::string_view BloodEssenceKey = "BloodEssence";
  static constexpr std::string_view HeroProgressKey = "HeroProgressCurrency";
  static constexpr std::string_view EnergyKey = "energy";
  static constexpr std::string_view ExperienceKey = "Experience";
  static constexpr std::string_view FreeResurrectionKey = "free_resurrection";
  static constexpr std::string_view CommonChestKey = "common_key";
  static constexpr std::string_view RareChestKey = "rare_key";
  static constexpr std::string_view CubeChestKey = "cube_key";
  static constexpr std::string_view PyramidChestKey = "pyramid_key";
  static constexpr std::string_view ResistChestKey = "resist_chest_key";
  static constexpr std::string_view NobleChestKey = "noble_chest_key";

  // A bundle that matches no item, random item, hero or skin.
  RewardItems();
  // Any table may be null: it then matches nothing.
  RewardItems(std::shared_ptr<const Items::InventoryItemsTable> items,
              std::shared_ptr<const Items::RandomItemsTable> randomItems,
              std::vector<std::string> heroIds = {}, std::vector<std::string> skinIds = {});

  // A shared bundle that stays empty.
  [[nodiscard]] static const std::shared_ptr<const RewardItems>& Empty();

  // Adds one prize by reward key (see the header comment); a key found nowhere is ignored. An equipment
  // id adds one piece whatever the count; a hero or skin id is granted once. Signs are not checked: the
  // wallet refuses negative amounts.
  void AddReward(const std::string& rewardId, int32_t rewardCount);

  void AddSoftCurrency(int64_t count) { SoftCurrency += count; }
  void AddHardCurrency(int64_t count) { HardCurrency += count; }
  void AddAmethystCurrency(int64_t count) { AmethystCurrency += count; }
  void AddFestivalCurrency(int64_t count) { FestivalCurrency += count; }
  void AddRecurringEventCurrency(int64_t count) { RecurringEventCurrency += count; }
  void AddHeroProgressCurrency(int64_t count) { HeroProgressCurrency += count; }
  void AddHomewardBoneCurrency(int32_t count) { HomewardBone += count; }
  void AddBloodEssenceCurrency(int32_t count) { BloodEssence += count; }
  void AddEnergy(int32_t count) { Energy += count; }
  void AddFreeResurrection(int32_t count) { FreeResurrection += count; }
  void AddExperience(int32_t value) { Experience += value; }
  void AddChestKey(Shop::ChestKeyType chestKey, int32_t count) { ChestKeys[chestKey] += count; }
  // Equipment: one piece whatever the count; a material: count units.
  void AddItem(const std::shared_ptr<const Items::IInventoryItemData>& lootData, int32_t count);
  void AddMaterials(const MaterialPtr& materialData, int32_t count) { Materials[materialData] += count; }
  void AddEquipment(EquipmentPtr equipmentData) { Equipment.push_back(std::move(equipmentData)); }
  // Draws `count` items from the random item and files them under it; ids the item table lacks are
  // skipped.
  void AddRandomItem(const RandomItemPtr& data, int32_t count);
  void AddHero(std::string heroId) { Heroes.push_back(std::move(heroId)); }
  void AddHeroSkin(std::string heroesSkinsId) { HeroesSkins.push_back(std::move(heroesSkinsId)); }

  // The draw: every entry gets floor(count / entries), the rest is drawn one unit at a time by weight
  // with the bundle's own generator. A random item without a positive weight draws nothing and logs.
  [[nodiscard]] OrderedMap<std::string, int32_t> GetRandomItems(const Items::IRandomItemData& data,
                                                                int32_t count);

  // The entries a reward list shows: a positive soft, hard, hero-progress, energy and free-resurrection
  // amount count one each, plus material kinds, equipment pieces and chest-key kinds.
  [[nodiscard]] int32_t ItemsCount() const;

  // Replaces the generator of the random draws (seeded from the tick count at creation).
  void SetRandom(std::shared_ptr<TW::RH::Common::SystemRandom> random) { random_ = std::move(random); }

  // A bundle over the two tables with one reward, or every entry of a table in its order.
  [[nodiscard]] static std::shared_ptr<RewardItems> CreateRewardItems(
      std::shared_ptr<const Items::InventoryItemsTable> lootItemData,
      std::shared_ptr<const Items::RandomItemsTable> randomItemsData, const std::string& rewardId,
      int32_t amount);
  [[nodiscard]] static std::shared_ptr<RewardItems> CreateRewardItems(
      std::shared_ptr<const Items::InventoryItemsTable> lootItemData,
      std::shared_ptr<const Items::RandomItemsTable> randomItemsData, const RewardTable& rewards);
  // The same, also matching hero and skin ids.
  [[nodiscard]] static std::shared_ptr<RewardItems> CreateRewardItems(
      std::shared_ptr<const Items::InventoryItemsTable> lootItemData,
      std::shared_ptr<const Items::RandomItemsTable> randomItemsData, std::vector<std::string> heroesId,
      std::vector<std::string> heroesSkinsId, const RewardTable& rewards);
  // Over the item manager's two tables; heroes and skins are not matched.
  [[nodiscard]] static std::shared_ptr<RewardItems> CreateRewardItems(const Items::ItemsManager& itemsManager,
                                                                      const RewardTable& rewards);
  // One AddReward per element of any sequence, in order.
  template <class Range, class KeyOf, class AmountOf>
  [[nodiscard]] static std::shared_ptr<RewardItems> CreateRewardItems(
      std::shared_ptr<const Items::InventoryItemsTable> lootItemData,
      std::shared_ptr<const Items::RandomItemsTable> randomItemsData, std::vector<std::string> heroesId,
      std::vector<std::string> heroesSkinsId, const Range& elements, KeyOf keyOf, AmountOf amountOf) {
    auto bundle = std::make_shared<RewardItems>(std::move(lootItemData), std::move(randomItemsData),
                                                std::move(heroesId), std::move(heroesSkinsId));
    for (const auto& element : elements) bundle->AddReward(keyOf(element), amountOf(element));
    return bundle;
  }

  // Builds a bundle step by step over the two tables; taken once, with clean-up.
  class Builder : public CoreLogic::Builder<RewardItems> {
   public:
    Builder(std::shared_ptr<const Items::InventoryItemsTable> items,
            std::shared_ptr<const Items::RandomItemsTable> randomItems)
        : items_(std::move(items)), randomItems_(std::move(randomItems)) {}

    Builder& AddReward(const std::string& rewardItem, int32_t rewardAmount) {
      GetWorkInstance()->AddReward(rewardItem, rewardAmount);
      return *this;
    }
    Builder& AddSoftCurrency(int64_t count) {
      GetWorkInstance()->AddSoftCurrency(count);
      return *this;
    }
    Builder& AddHardCurrency(int64_t count) {
      GetWorkInstance()->AddHardCurrency(count);
      return *this;
    }
    Builder& AddHeroProgressCurrency(int64_t count) {
      GetWorkInstance()->AddHeroProgressCurrency(count);
      return *this;
    }
    Builder& AddEnergy(int32_t count) {
      GetWorkInstance()->AddEnergy(count);
      return *this;
    }
    Builder& AddFreeResurrection(int32_t count) {
      GetWorkInstance()->AddFreeResurrection(count);
      return *this;
    }
    Builder& AddExperience(int32_t value) {
      GetWorkInstance()->AddExperience(value);
      return *this;
    }
    Builder& AddChestKey(Shop::ChestKeyType chestKey, int32_t count) {
      GetWorkInstance()->AddChestKey(chestKey, count);
      return *this;
    }
    Builder& AddItem(const std::shared_ptr<const Items::IInventoryItemData>& lootData, int32_t count) {
      GetWorkInstance()->AddItem(lootData, count);
      return *this;
    }

   protected:
    [[nodiscard]] std::shared_ptr<RewardItems> CreateNewInstance() override {
      return std::make_shared<RewardItems>(items_, randomItems_);
    }
    void Cleanup() override {
      items_.reset();
      randomItems_.reset();
    }
    // A bundle is always taken with clean-up: throws std::logic_error.
    [[nodiscard]] std::shared_ptr<RewardItems> CreateInstanceCopy(
        const std::shared_ptr<RewardItems>&) override;

   private:
    std::shared_ptr<const Items::InventoryItemsTable> items_;
    std::shared_ptr<const Items::RandomItemsTable> randomItems_;
  };

  int64_t SoftCurrency = 0;
  int64_t HardCurrency = 0;
  int64_t FestivalCurrency = 0;
  int64_t RecurringEventCurrency = 0;
  int64_t HeroProgressCurrency = 0;
  int64_t HomewardBone = 0;
  int64_t BloodEssence = 0;
  int32_t Energy = 0;
  int32_t Experience = 0;
  int32_t FreeResurrection = 0;
  int64_t AmethystCurrency = 0;
  // One entry per piece; a definition may repeat.
  std::vector<EquipmentPtr> Equipment;
  MaterialCounts Materials;
  OrderedMap<Shop::ChestKeyType, int32_t> ChestKeys;
  std::vector<std::string> Heroes;
  std::vector<std::string> HeroesSkins;
  // Drawn from random items, grouped by the random item that gave them.
  OrderedMap<RandomItemPtr, std::vector<EquipmentPtr>> RandomEquipment;
  OrderedMap<RandomItemPtr, MaterialCounts> RandomMaterials;

 private:
  std::shared_ptr<const Items::InventoryItemsTable> items_;
  std::shared_ptr<const Items::RandomItemsTable> randomItems_;
  std::vector<std::string> heroIds_;
  std::vector<std::string> skinIds_;
  std::shared_ptr<TW::RH::Common::SystemRandom> random_;
};

class RewardItemsExtension {
 public:
  // The first piece of equipment, else the first drawn from a random item; else none, with the error
  // "{0} hasn't any equipment" logged.
  [[nodiscard]] static RewardItems::EquipmentPtr GetAnyEquipment(const RewardItems& rewardItems);
};

}  // namespace TW::RH::CoreLogic::Rewards
