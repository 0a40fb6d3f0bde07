/*
 * Turns prize ids and amounts into a bundle of typed totals and lists. AddReward is the entry
 * point: it resolves an id against the fixed keys first, then against the tables and id lists the
 * bundle was built with, and adds to what is already there. Random items are drawn at that moment
 * with the bundle's own generator, and the results are kept under the random item that gave them,
 * apart from fixed equipment and materials. The CreateRewardItems overloads build and fill a
 * bundle in one step.
 */
#include "CoreLogic/Rewards/RewardItems.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "CoreLogic/Common/RandomSelectUtils.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/SharedTime.h"

namespace TW::RH::CoreLogic::Rewards {

namespace {

// Ties a prize id to the 64-bit total it adds to. An id without a row in the table below falls
// through to the later lookups of AddReward.
struct CurrencyKey {
  std::string_view key;
  int64_t RewardItems::*field;
};
constexpr CurrencyKey kCurrencyKeys[] = {
    {RewardItems::SoftKey, &RewardItems::SoftCurrency},
    {RewardItems::HardKey, &RewardItems::HardCurrency},
    {RewardItems::AmethystKey, &RewardItems::AmethystCurrency},
    {RewardItems::FestivalKey, &RewardItems::FestivalCurrency},
    {RewardItems::RecurringEventCurrencyKey, &RewardItems::RecurringEventCurrency},
    {RewardItems::HomewardBoneKey, &RewardItems::HomewardBone},
    {RewardItems::BloodEssenceKey, &RewardItems::BloodEssence},
    {RewardItems::HeroProgressKey, &RewardItems::HeroProgressCurrency},
};

struct ChestKey {
  std::string_view key;
  Shop::ChestKeyType type;
};
constexpr ChestKey kChestKeys[] = {
    {RewardItems::CommonChestKey, Shop::ChestKeyType::Old},
    {RewardItems::RareChestKey, Shop::ChestKeyType::Rich},
    {RewardItems::CubeChestKey, Shop::ChestKeyType::Cube},
    {RewardItems::PyramidChestKey, Shop::ChestKeyType::Pyramid},
    {RewardItems::ResistChestKey, Shop::ChestKeyType::Resist},
    {RewardItems::NobleChestKey, Shop::ChestKeyType::Noble},
};

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// Without item tables and id lists, AddReward recognises only the fixed keys: currencies, energy,
// experience, free resurrections and chest keys.
RewardItems::RewardItems() : random_(std::make_shared<TW::RH::Common::SystemRandom>(SharedTime::NewSeed())) {}

// Either table may be null; AddReward then skips that lookup.
RewardItems::RewardItems(std::shared_ptr<const Items::InventoryItemsTable> items,
                         std::shared_ptr<const Items::RandomItemsTable> randomItems,
                         std::vector<std::string> heroIds, std::vector<std::string> skinIds)
    : items_(std::move(items)),
      randomItems_(std::move(randomItems)),
      heroIds_(std::move(heroIds)),
      skinIds_(std::move(skinIds)),
      random_(std::make_shared<TW::RH::Common::SystemRandom>(SharedTime::NewSeed())) {}

// One bundle shared for the whole run, built on first use. It is const, so no holder can add
// prizes that the others would see.
const std::shared_ptr<const RewardItems>& RewardItems::Empty() {
  static const std::shared_ptr<const RewardItems> empty = std::make_shared<const RewardItems>();
  return empty;
}

// Amounts add up: soft currency 5 and then 8 gives 13. The first match wins, so the order of the
// lookups decides for an id known in two places. Heroes and skins are added by id without the
// count, and an unknown id is ignored silently.
void RewardItems::AddReward(const std::string& rewardId, int32_t rewardCount) {
  for (const auto& currency : kCurrencyKeys) {
    if (currency.key == rewardId) {
      this->*currency.field += rewardCount;
      return;
    }
  }
  if (rewardId == EnergyKey) return AddEnergy(rewardCount);
  if (rewardId == ExperienceKey) return AddExperience(rewardCount);
  if (rewardId == FreeResurrectionKey) return AddFreeResurrection(rewardCount);
  for (const auto& chest : kChestKeys) {
    if (chest.key == rewardId) return AddChestKey(chest.type, rewardCount);
  }
  if (items_) {
    if (const auto it = items_->find(rewardId); it != items_->end()) return AddItem(it->second, rewardCount);
  }
  if (randomItems_) {
    if (const auto it = randomItems_->find(rewardId); it != randomItems_->end())
      return AddRandomItem(it->second, rewardCount);
  }
  if (Contains(heroIds_, rewardId)) return AddHero(rewardId);
  if (Contains(skinIds_, rewardId)) return AddHeroSkin(rewardId);
}

void RewardItems::AddItem(const std::shared_ptr<const Items::IInventoryItemData>& lootData, int32_t count) {
  if (!lootData) return;
  // Equipment is passed on as one piece whatever the count, which matters only for materials. The
  // return keeps an item marked as equipment from being tried as a material when its cast fails.
  if (lootData->LootKind() == Items::LootType::Equipment) {
    if (auto equipment = std::dynamic_pointer_cast<const Equipment::EquipmentData>(lootData))
      AddEquipment(std::move(equipment));
    return;
  }
  if (auto material = std::dynamic_pointer_cast<const Items::MaterialData>(lootData))
    AddMaterials(material, count);
}

OrderedMap<std::string, int32_t> RewardItems::GetRandomItems(const Items::IRandomItemData& data,
                                                             int32_t count) {
  OrderedMap<std::string, int32_t> drawn;
  const auto& weights = data.Items();
  const bool anyPositive =
      std::any_of(weights.begin(), weights.end(), [](const auto& entry) { return entry.second > 0.0f; });
  // Also catches an empty table, so the division below has an n of at least 1 and the weighted
  // draw has something to pick.
  if (!anyPositive) {
    Debug::LogError(fmt::format("Random item {0} has no item with a positive weight to draw", data.ID()));
    return drawn;
  }
  const auto n = static_cast<int32_t>(weights.size());
  // Even shares come first and weights decide only the rest: 7 units over 3 ids give each id 2,
  // and the remaining 7 - 6 = 1 is drawn. With 2 units over 3 ids the base is 0 and both are
  // drawn. A count of 0 or less gives an empty result.
  const auto base = static_cast<int32_t>(std::floor(static_cast<float>(count) / static_cast<float>(n)));
  int64_t rest = count;
  if (base > 0) {
    for (const auto& [id, weight] : weights) drawn[id] += base;
    rest -= static_cast<int64_t>(base) * n;
  }
  // Each unit is a draw of its own, so the same id can come up several times.
  for (int64_t unit = 0; unit < rest; ++unit) {
    drawn[Common::RandomSelectUtils::SelectByWeight(weights, *random_)] += 1;
  }
  return drawn;
}

void RewardItems::AddRandomItem(const RandomItemPtr& data, int32_t count) {
  if (!data) return;
  for (const auto& [id, units] : GetRandomItems(*data, count)) {
    if (!items_) continue;
    const auto it = items_->find(id);
    // A drawn id that the item table does not hold is dropped; its units are not drawn again.
    if (it == items_->end()) continue;
    if (it->second->LootKind() == Items::LootType::Equipment) {
      auto equipment = std::dynamic_pointer_cast<const Equipment::EquipmentData>(it->second);
      if (!equipment) continue;
      auto& pieces = RandomEquipment[data];
      // One entry per unit: 3 units list the same definition three times. The floor of 0 keeps a
      // negative number from becoming a huge size_t.
      pieces.insert(pieces.end(), static_cast<size_t>(std::max(units, 0)), equipment);
    } else if (auto material = std::dynamic_pointer_cast<const Items::MaterialData>(it->second)) {
      RandomMaterials[data][material] += units;
    }
  }
}

// Counts kinds of these prizes, not amounts: 500 soft currency, 10 energy and two different
// materials give 4.
int32_t RewardItems::ItemsCount() const {
  int32_t count = 0;
  // The casts give the braced list a single element type, without which it would not compile.
  for (const int64_t amount : {SoftCurrency, HardCurrency, HeroProgressCurrency, static_cast<int64_t>(Energy),
                               static_cast<int64_t>(FreeResurrection)}) {
    if (amount > 0) ++count;
  }
  return count + static_cast<int32_t>(Materials.size() + Equipment.size() + ChestKeys.size());
}

// Builds a bundle for a single prize. No hero or skin ids are passed on, so this form is meant for
// keys and item ids.
std::shared_ptr<RewardItems> RewardItems::CreateRewardItems(
    std::shared_ptr<const Items::InventoryItemsTable> lootItemData,
    std::shared_ptr<const Items::RandomItemsTable> randomItemsData, const std::string& rewardId,
    int32_t amount) {
  auto bundle = std::make_shared<RewardItems>(std::move(lootItemData), std::move(randomItemsData));
  bundle->AddReward(rewardId, amount);
  return bundle;
}

std::shared_ptr<RewardItems> RewardItems::CreateRewardItems(
    std::shared_ptr<const Items::InventoryItemsTable> lootItemData,
    std::shared_ptr<const Items::RandomItemsTable> randomItemsData, const RewardTable& rewards) {
  // The empty lists mean that a hero or skin id in the table matches nothing.
  return CreateRewardItems(std::move(lootItemData), std::move(randomItemsData), {}, {}, rewards);
}

std::shared_ptr<RewardItems> RewardItems::CreateRewardItems(
    std::shared_ptr<const Items::InventoryItemsTable> lootItemData,
    std::shared_ptr<const Items::RandomItemsTable> randomItemsData, std::vector<std::string> heroesId,
    std::vector<std::string> heroesSkinsId, const RewardTable& rewards) {
  // The two lambdas tell the general overload how to read the id and the amount from an entry. The
  // explicit reference return keeps the id from being copied at each read.
  return CreateRewardItems(
      std::move(lootItemData), std::move(randomItemsData), std::move(heroesId), std::move(heroesSkinsId),
      rewards, [](const auto& entry) -> const std::string& { return entry.first; },
      [](const auto& entry) { return entry.second; });
}

std::shared_ptr<RewardItems> RewardItems::CreateRewardItems(const Items::ItemsManager& itemsManager,
                                                            const RewardTable& rewards) {
  return CreateRewardItems(itemsManager.InventoryItemsData(), itemsManager.RandomItemsData(), rewards);
}

std::shared_ptr<RewardItems> RewardItems::Builder::CreateInstanceCopy(const std::shared_ptr<RewardItems>&) {
  throw std::logic_error("A reward bundle is taken once, with clean-up");
}

// Fixed equipment goes first, then the first piece of the first random group, so an unchanged
// bundle gives the same piece each time. The result is null when neither place has one, and
// callers must check for it.
RewardItems::EquipmentPtr RewardItemsExtension::GetAnyEquipment(const RewardItems& rewardItems) {
  if (!rewardItems.Equipment.empty()) return rewardItems.Equipment.front();
  if (!rewardItems.RandomEquipment.empty() && !rewardItems.RandomEquipment.begin()->second.empty())
    return rewardItems.RandomEquipment.begin()->second.front();
  Debug::LogError(fmt::format("{0} hasn't any equipment", "RewardItems"));
  return nullptr;
}

}  // namespace TW::RH::CoreLogic::Rewards
