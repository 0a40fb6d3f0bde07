// Holds the two item tables every id is resolved against (item definitions and random items), answers
// id lookups, and credits the wallet, free resurrections, energy, chest keys and inventory half of a
// reward bundle.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/SystemRandom.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Energy/IEnergyManager.h"
#include "CoreLogic/ISetup.h"
#include "CoreLogic/Items/FreeResurrectionManager.h"
#include "CoreLogic/Items/ItemTables.h"
#include "CoreLogic/Manager.h"
#include "CoreLogic/Shop/IShopManager.h"

namespace TW::RH::CoreLogic::Inventory {
class InventoryManager;
}
namespace TW::RH::CoreLogic::Rewards {
class RewardItems;
}

namespace TW::RH::CoreLogic::Items {

class ItemsManager final : public Manager, public ISetup {
 public:
  static constexpr int32_t kSetupOrder = 9997;

  // The shop and the energy manager are looked up when a reward first needs them; a bundle credited
  // without one logs what it could not credit.
  ItemsManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
               Container::LazyDependency<Inventory::InventoryManager> inventory,
               std::shared_ptr<Currency::CurrencyManager> currency,
               Container::LazyDependency<Shop::IShopManager> shop,
               Container::LazyDependency<Energy::IEnergyManager> energy,
               std::shared_ptr<FreeResurrectionManager> freeResurrection,
               std::shared_ptr<Defaults::DefsManager> defs,
               std::shared_ptr<CoreLogic::Events::EventManager> eventManager);

  // Fills the tables: every material, then every piece of equipment, under its id. Throws
  // std::invalid_argument when an id names both a material and equipment.
  void Setup() override;

  // Empty tables before Setup.
  [[nodiscard]] const std::shared_ptr<const InventoryItemsTable>& InventoryItemsData() const {
    return items_;
  }
  [[nodiscard]] const std::shared_ptr<const RandomItemsTable>& RandomItemsData() const {
    return randomItems_;
  }

  // The definition of an item id; for a random-item id a fresh draw on every call; otherwise none.
  [[nodiscard]] std::shared_ptr<const IInventoryItemData> GetItemDataById(const std::string& id);
  [[nodiscard]] bool TryGetInventoryItemData(const std::string& id,
                                             std::shared_ptr<const IInventoryItemData>& data) const;
  // Draws one item id of the random item by weight and returns its definition. None, with a logged
  // error, for an unknown random item or one without a positive weight; throws std::out_of_range when
  // the drawn id has no definition (a definitions error).
  [[nodiscard]] std::shared_ptr<const IInventoryItemData> DefineItemFromRandomItems(const std::string& id);

  // The item manager's half of crediting, in order: the wallet (soft, hard, festival and recurring
  // currency with the source; hero progress, homeward bones, blood essence and amethysts without),
  // free resurrections, energy (also 0), chest keys, then one inventory call with every item.
  void ApplyReward(const Rewards::RewardItems& reward, const std::string& source);

  // Replaces the generator of the random-item draws (seeded from the tick count at construction).
  void SetRandom(std::shared_ptr<TW::RH::Common::SystemRandom> random) { random_ = std::move(random); }

  void Dispose() override {}

 private:
  Container::LazyDependency<Inventory::InventoryManager> inventory_;
  std::shared_ptr<Currency::CurrencyManager> currency_;
  Container::LazyDependency<Shop::IShopManager> shop_;
  Container::LazyDependency<Energy::IEnergyManager> energy_;
  std::shared_ptr<FreeResurrectionManager> freeResurrection_;
  std::shared_ptr<Defaults::DefsManager> defs_;
  std::shared_ptr<const InventoryItemsTable> items_;
  std::shared_ptr<const RandomItemsTable> randomItems_;
  std::shared_ptr<TW::RH::Common::SystemRandom> random_;
};

}  // namespace TW::RH::CoreLogic::Items
