/*
 * Resolves item ids to definitions and pays out the part of a reward that goes to the wallet,
 * stocks and inventory. Setup builds two tables from the common definitions, and the lookups read
 * them: a plain id is answered directly, a random-item id by a weighted draw whose result is
 * looked up among the plain ones. ApplyReward does not use the tables, since its bundle already
 * carries definitions; it passes amounts and ids on to the other managers. Setup has to run before
 * lookups can find anything.
 */
#include "CoreLogic/Items/ItemsManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "CoreLogic/Common/RandomSelectUtils.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Items/RandomItemsData.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/SharedTime.h"

namespace TW::RH::CoreLogic::Items {

// Both tables start as empty objects rather than null pointers, so a lookup made before Setup
// finds nothing instead of dereferencing null.
ItemsManager::ItemsManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                           Container::LazyDependency<Inventory::InventoryManager> inventory,
                           std::shared_ptr<Currency::CurrencyManager> currency,
                           Container::LazyDependency<Shop::IShopManager> shop,
                           Container::LazyDependency<Energy::IEnergyManager> energy,
                           std::shared_ptr<FreeResurrectionManager> freeResurrection,
                           std::shared_ptr<Defaults::DefsManager> defs,
                           std::shared_ptr<CoreLogic::Events::EventManager> eventManager)
    : Manager(std::move(state), std::move(log), std::move(eventManager)),
      inventory_(std::move(inventory)),
      currency_(std::move(currency)),
      shop_(std::move(shop)),
      energy_(std::move(energy)),
      freeResurrection_(std::move(freeResurrection)),
      defs_(std::move(defs)),
      items_(std::make_shared<const InventoryItemsTable>()),
      randomItems_(std::make_shared<const RandomItemsTable>()),
      random_(std::make_shared<TW::RH::Common::SystemRandom>(SharedTime::NewSeed())) {}

void ItemsManager::Setup() {
  const auto& common = defs_->CommonData();
  // Filled as locals and published only at the end, so a throw on a duplicate id leaves the
  // previous tables in place.
  auto items = std::make_shared<InventoryItemsTable>();
  auto randomItems = std::make_shared<RandomItemsTable>();
  // Without common data both tables are published empty. Each stored pointer refers to a single
  // row but shares ownership of the whole definitions object, so no row is copied and none can
  // outlive its owner.
  if (common) {
    // The rows stay in the definitions, which the tables keep alive.
    for (const auto& [id, row] : common->Materials())
      items->emplace(id, std::shared_ptr<const IInventoryItemData>(common, &row));
    for (const auto& [id, row] : common->Equipment()) {
      // Materials are already in, and emplace never overwrites, so a false result means the id is
      // taken. Unchecked, the equipment row would be dropped silently and its id would resolve to
      // the material.
      if (!items->emplace(id, std::shared_ptr<const IInventoryItemData>(common, &row)).second)
        throw std::invalid_argument(
            fmt::format("An item with the same key has already been added. Key: {0}", id));
    }
    for (const auto& [id, row] : common->RandomItems())
      randomItems->emplace(id, std::shared_ptr<const IRandomItemData>(common, &row));
  }
  // Replaces the pointers, not the contents: whoever still holds a table from before keeps that
  // one unchanged and must ask again to see the new rows.
  items_ = std::move(items);
  randomItems_ = std::move(randomItems);
}

std::shared_ptr<const IInventoryItemData> ItemsManager::GetItemDataById(const std::string& id) {
  std::shared_ptr<const IInventoryItemData> data;
  // Plain definitions are tried first, so an id present in both tables gives its fixed definition
  // and is never drawn.
  if (TryGetInventoryItemData(id, data)) return data;
  if (randomItems_->contains(id)) return DefineItemFromRandomItems(id);
  return nullptr;
}

bool ItemsManager::TryGetInventoryItemData(const std::string& id,
                                           std::shared_ptr<const IInventoryItemData>& data) const {
  const auto it = items_->find(id);
  // The output is overwritten even on a miss, so the caller's earlier value does not survive a
  // false result.
  data = it == items_->end() ? nullptr : it->second;
  return data != nullptr;
}

std::shared_ptr<const IInventoryItemData> ItemsManager::DefineItemFromRandomItems(const std::string& id) {
  const auto random = randomItems_->find(id);
  if (random == randomItems_->end()) {
    Debug::LogError(fmt::format("No random item {0}", id));
    return nullptr;
  }
  const auto& weights = random->second->Items();
  // The draw needs at least one weight above 0. Weights of 0 and -1 end here with a logged error,
  // while 0 and 2 go on to the draw.
  bool anyPositive = false;
  for (const auto& [itemId, weight] : weights) anyPositive = anyPositive || weight > 0.0f;
  if (!anyPositive) {
    Debug::LogError(fmt::format("Random item {0} has no item with a positive weight to draw", id));
    return nullptr;
  }
  // Each draw advances the shared generator, so results depend on the order of calls; a seeded
  // generator repeats them only for the same sequence.
  const std::string drawn = Common::RandomSelectUtils::SelectByWeight(weights, *random_);
  const auto it = items_->find(drawn);
  // The drawn id is looked up among plain definitions only, so a random item cannot lead to
  // another random item.
  if (it == items_->end())
    throw std::out_of_range(fmt::format("The given key '{0}' was not present in the dictionary.", drawn));
  return it->second;
}

void ItemsManager::ApplyReward(const Rewards::RewardItems& reward, const std::string& source) {
  using Currency::CurrencyType;
  // Passed by address to the calls that carry a source, so it has to stay alive until the last of
  // them returns.
  const Currency::CurrencyChanged changed(source);
  currency_->AddCurrencyAmount(CurrencyType::Soft, reward.SoftCurrency, &changed);
  currency_->AddCurrencyAmount(CurrencyType::Hard, reward.HardCurrency, &changed);
  currency_->AddCurrencyAmount(CurrencyType::FestivalCurrency, reward.FestivalCurrency, &changed);
  currency_->AddCurrencyAmount(CurrencyType::RecurringCurrency, reward.RecurringEventCurrency, &changed);
  currency_->AddCurrencyAmount(CurrencyType::HeroProgress, reward.HeroProgressCurrency);
  currency_->AddCurrencyAmount(CurrencyType::HomewardBone, reward.HomewardBone);
  currency_->AddCurrencyAmount(CurrencyType::BloodEssence, reward.BloodEssence);
  currency_->AddCurrencyAmount(CurrencyType::Amethyst, reward.AmethystCurrency);

  // An amount of 0 still gets through and runs the save hooks; only a negative one is ignored.
  freeResurrection_->AddFreeResurrection(reward.FreeResurrection);

  if (const auto energy = energy_.Value()) {
    energy->AddEnergy(reward.Energy);
  } else if (reward.Energy != 0) {
    Debug::LogWarning(
        fmt::format("No energy manager: {0} energy of \"{1}\" not credited", reward.Energy, source));
  }

  // The shop is looked up only for a bundle that holds keys, so others cause neither a lookup nor
  // a warning.
  if (!reward.ChestKeys.empty()) {
    if (const auto shop = shop_.Value()) {
      for (const auto& [type, count] : reward.ChestKeys) shop->AddChestKey(type, count);
    } else {
      Debug::LogWarning(fmt::format("No shop: the chest keys of \"{0}\" not credited", source));
    }
  }

  // Flattens the four item groups into one list of id and count. Two pieces of equipment and 5 of
  // one material become three entries with counts 1, 1 and 5. A material that is also among the
  // random results gets a separate entry, as nothing is merged here.
  std::vector<Inventory::InventoryItem> items;
  for (const auto& piece : reward.Equipment) items.emplace_back(piece->ID(), 1);
  for (const auto& [material, count] : reward.Materials) items.emplace_back(material->ID(), count);
  // The random groups already hold their drawn results, so the map key is unused and nothing is
  // drawn again.
  for (const auto& [random, materials] : reward.RandomMaterials) {
    for (const auto& [material, count] : materials) items.emplace_back(material->ID(), count);
  }
  for (const auto& [random, pieces] : reward.RandomEquipment) {
    for (const auto& piece : pieces) items.emplace_back(piece->ID(), 1);
  }
  const auto inventory = inventory_.Value();
  // Unlike the shop and the energy manager, the inventory is required, even when the list is
  // empty.
  if (!inventory) throw std::logic_error("The inventory is not registered");
  inventory->AddItems(items);
}

}  // namespace TW::RH::CoreLogic::Items

namespace TW::RH::CoreLogic::Container {

// One shared instance means that all users see the same tables and draw from the same generator.
void RegisterItemsManager(ServiceCollection& services) {
  services.AddSingleton<Items::ItemsManager>();
}

}  // namespace TW::RH::CoreLogic::Container
