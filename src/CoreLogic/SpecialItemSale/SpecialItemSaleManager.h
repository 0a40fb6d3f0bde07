// A timed sale of one equipment item for real money: a second copy of an equipped item may start it,
// priced by the item's rarity; it ends by time or when bought. A purchase paid while the game was not
// waiting for it grants the pending item of its own transaction at the next delivery.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Common/SystemRandom.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Equipment/Rarity.h"
#include "CoreLogic/ITickable.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/SpecialItemSale/Data/SpecialItemSaleData.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::Inventory {
class InventoryManager;
}
namespace TW::RH::CoreLogic::Items {
class IInventoryItemData;
class ItemsManager;
}  // namespace TW::RH::CoreLogic::Items
namespace TW::RH::CoreLogic::Shop {
class ShopManager;
}
namespace TW::RH::CoreLogic::Defaults {
class DefsManager;
}

namespace TW::RH::CoreLogic::SpecialItemSale {

// One sale purchase asked of the store and not settled yet.
struct PendingSaleItem {
  std::string ItemId;
  // The store's transaction, known once the store reported the payment as pending; empty before, and in
  // older saves.
  std::string TransactionId;

  bool operator==(const PendingSaleItem&) const = default;

  // Keys: CoreLogic/SpecialItemSale/SpecialItemSaleFields.cpp
  static const Json::Fields<PendingSaleItem>& JsonFields();
};

struct SpecialItemSaleManagerState : StateLoading::JsonState<SpecialItemSaleManagerState> {
  static constexpr std::string_view kFullTypeName =
      "TW.RH.CoreLogic.SpecialItemSale.SpecialItemSaleManagerState";

  // Milliseconds since 1970 UTC; 0 without a sale.
  int64_t SaleEndTime = 0;
  std::string ItemId;
  Equipment::Rarity Rarity = Equipment::Rarity::Common;
  bool IsShown = false;
  // Items whose purchase was asked for and not settled yet, in the order asked.
  std::vector<PendingSaleItem> PurchasingItems;

  // Keys: CoreLogic/SpecialItemSale/SpecialItemSaleFields.cpp
  static const Json::Fields<SpecialItemSaleManagerState>& JsonFields();
};

class SpecialItemSaleManager final : public StateManager<SpecialItemSaleManagerState>, public ITickable {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.SpecialItemSale.SpecialItemSaleManager";

  SpecialItemSaleManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                         std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                         std::shared_ptr<Defaults::DefsManager> defs,
                         std::shared_ptr<const TimeManagement::TimeTool> time,
                         Container::LazyDependency<Inventory::InventoryManager> inventory,
                         Container::LazyDependency<Shop::ShopManager> shop,
                         Container::LazyDependency<Items::ItemsManager> items);
  ~SpecialItemSaleManager() override;

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  [[nodiscard]] bool HasActiveSale() const { return !state_->ItemId.empty(); }
  [[nodiscard]] const std::string& SaleItemId() const { return state_->ItemId; }
  [[nodiscard]] bool IsOfferShownOnce() const { return state_->IsShown; }
  // Milliseconds; negative once passed.
  [[nodiscard]] int64_t TimeLeft() const;
  // None without a row of the sale's rarity.
  [[nodiscard]] const Data::SpecialItemSaleItemData* GetSaleItemData() const;
  void OfferShown();
  // Buys the running sale; without one the handler is not called.
  void TryToBuySaleItem(std::function<void(bool success)> handler);
  [[nodiscard]] const SpecialItemSaleManagerState& State() const { return *state_; }
  // The generator of the chance for several items at once.
  void SetRandom(std::shared_ptr<TW::RH::Common::SystemRandom> random) { random_ = std::move(random); }

  Signal<> SaleEnded;
  Signal<const Rewards::RewardItems&> RewardClaimed;

  void Tick(TimeManagement::Timestamp now) override;
  void Dispose() override;

 protected:
  void OnSetup() override;
  void CreateNewState() override { state_ = std::make_shared<SpecialItemSaleManagerState>(); }

 private:
  using ItemDataPtr = std::shared_ptr<const Items::IInventoryItemData>;
  [[nodiscard]] int64_t Now() const;
  [[nodiscard]] const Data::SpecialItemSaleCommonData* Sale() const;
  [[nodiscard]] bool IsSuitableItem(const ItemDataPtr& item) const;
  void TryToSaleItem(const ItemDataPtr& item);
  void TryToStartSale(const std::vector<ItemDataPtr>& items);
  void StartSale(const ItemDataPtr& item);
  void ResetSale();
  // True when the payment's pending item was found and granted.
  bool PostponedRewardApplying(const Data::SpecialItemSaleItemData& row, const std::string& transactionId);

  std::shared_ptr<Defaults::DefsManager> defs_;
  std::shared_ptr<const TimeManagement::TimeTool> time_;
  Container::LazyDependency<Inventory::InventoryManager> inventory_;
  Container::LazyDependency<Shop::ShopManager> shop_;
  Container::LazyDependency<Items::ItemsManager> items_;
  std::shared_ptr<TW::RH::Common::SystemRandom> random_;
  Connection itemAdded_;
  Connection itemsAdded_;
  Connection postponed_;
  Connection refunded_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace TW::RH::CoreLogic::SpecialItemSale
