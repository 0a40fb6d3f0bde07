/*
 * Offers an equipment item for sale for a limited time after the inventory receives it, and sees
 * its real-money purchase through to delivery. Inventory signals connected in OnSetup lead to
 * StartSale, which fills the single sale record; Tick clears that record when its time is up.
 * Purchases live in a list of their own, PurchasingItems: an entry is written to disk before the
 * store is asked, and leaves the list on the store's answer, a later delivery or a refund. A
 * purchase can therefore outlast its sale and even a restart.
 */
#include "CoreLogic/SpecialItemSale/SpecialItemSaleManager.h"

#include <algorithm>

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/SharedTime.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/SpecialItemSale/Events/SpecialItemSaleEvents.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::SpecialItemSale {

SpecialItemSaleManager::SpecialItemSaleManager(
    std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
    std::shared_ptr<Defaults::DefsManager> defs, std::shared_ptr<const TimeManagement::TimeTool> time,
    Container::LazyDependency<Inventory::InventoryManager> inventory,
    Container::LazyDependency<Shop::ShopManager> shop, Container::LazyDependency<Items::ItemsManager> items)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      defs_(std::move(defs)),
      time_(std::move(time)),
      inventory_(std::move(inventory)),
      shop_(std::move(shop)),
      items_(std::move(items)),
      random_(std::make_shared<TW::RH::Common::SystemRandom>(SharedTime::NewSeed())) {}

SpecialItemSaleManager::~SpecialItemSaleManager() = default;

int64_t SpecialItemSaleManager::Now() const {
  // StartSale adds milliseconds to this value. Without a time service the clock stands at 0.
  return time_ ? time_->GetTimestamp().value : 0;
}

// Null while the definitions have no store catalogue, so callers check it. The pointer leads into
// the catalogue and owns nothing.
const Data::SpecialItemSaleCommonData* SpecialItemSaleManager::Sale() const {
  const auto iap = defs_ ? defs_->IapDataContainer() : nullptr;
  return iap ? &iap->SpecialSaleData : nullptr;
}

// Connects the signals this manager lives on; the connections are kept so that Dispose can cut
// them. The two inventory signals differ in effect: a single suitable item starts a sale outright,
// while a batch must first pass the probability roll in TryToStartSale.
void SpecialItemSaleManager::OnSetup() {
  if (const auto inventory = inventory_.Value()) {
    itemAdded_ =
        inventory->OnInventoryItemAdded.Connect([this](const ItemDataPtr& item) { TryToSaleItem(item); });
    itemsAdded_ = inventory->OnSeveralInventoryItemAdded.Connect(
        [this](const std::vector<ItemDataPtr>& items) { TryToStartSale(items); });
  }
  if (const auto shop = shop_.Value()) {
    postponed_ = shop->OnPostponedSaleItem.Connect(
        [this](const Data::SpecialItemSaleItemData& row, const std::string& transactionId, bool& granted) {
          // The answer goes back through the reference parameter: the shop learns from it whether
          // the item was delivered.
          granted = PostponedRewardApplying(row, transactionId);
        });
    refunded_ = shop->OnPaymentRefunded.Connect([this](const std::string& transactionId) {
      // Taken back before it was paid: nothing will be delivered for it.
      if (std::erase_if(state_->PurchasingItems,
                        [&](const PendingSaleItem& p) { return p.TransactionId == transactionId; }) > 0)
        Save();
    });
  }
}

// The signal handlers hold a bare this, so they must be cut before the manager goes. Callbacks
// already handed to the store cannot be disconnected; they watch alive_ through a weak pointer and
// do nothing once it is reset.
void SpecialItemSaleManager::Dispose() {
  itemAdded_.Disconnect();
  itemsAdded_.Disconnect();
  postponed_.Disconnect();
  refunded_.Disconnect();
  alive_.reset();
}

int64_t SpecialItemSaleManager::TimeLeft() const {
  // Goes negative once the end has passed: an end of 5000 read at 6000 gives -1000.
  return state_->SaleEndTime - Now();
}

const Data::SpecialItemSaleItemData* SpecialItemSaleManager::GetSaleItemData() const {
  const auto* sale = Sale();
  if (sale == nullptr) return nullptr;
  // Looked up by the rarity in the record, not by item. ResetSale leaves that rarity at Common, so
  // a row can come back with no sale running; TryToBuySaleItem checks for the sale itself as well.
  const auto it = sale->SaleItemsDataByRarity.find(state_->Rarity);
  return it == sale->SaleItemsDataByRarity.end() ? nullptr : &it->second;
}

void SpecialItemSaleManager::OfferShown() {
  state_->IsShown = true;
  Save();
}

// Decides whether an item may be offered: equipment of a rarity that has a sale row, not excluded,
// owned exactly twice and equipped. Counts of 1 and 3 both fail. Without a sale record there are
// no exclusions, but the other conditions still hold.
bool SpecialItemSaleManager::IsSuitableItem(const ItemDataPtr& item) const {
  const auto* sale = Sale();
  const auto inventory = inventory_.Value();
  if (!item || sale == nullptr || !inventory || item->LootKind() == Items::LootType::Material) return false;
  // The cast yields null for an item that is not equipment, which the next line turns away.
  const auto* equipment = dynamic_cast<const Equipment::EquipmentData*>(item.get());
  if (equipment == nullptr || !sale->SaleItemsDataByRarity.contains(equipment->Rarity)) return false;
  if (sale->SaleData) {
    const auto& excluded = sale->SaleData->ExcludedItems;
    if (std::find(excluded.begin(), excluded.end(), item->ID()) != excluded.end()) return false;
  }
  return inventory->ItemCount(item->ID()) == 2 && inventory->IsEquippedBy(item->ID());
}

void SpecialItemSaleManager::TryToSaleItem(const ItemDataPtr& item) {
  if (HasActiveSale() || !IsSuitableItem(item)) return;
  StartSale(item);
}

void SpecialItemSaleManager::TryToStartSale(const std::vector<ItemDataPtr>& items) {
  const auto* sale = Sale();
  if (HasActiveSale() || sale == nullptr || !sale->SaleData) return;
  // One roll for the whole batch, made before its items are looked at. With a probability of 0.25,
  // a roll of 0.30 ends here and 0.20 goes on.
  if (random_->NextDouble() > static_cast<double>(sale->SaleData->Probability)) return;
  std::vector<Inventory::InventoryManager::EquipmentDataPtr> suitable;
  for (const auto& item : items) {
    if (!IsSuitableItem(item)) continue;
    // The unchecked cast is valid because IsSuitableItem has already found the item to be
    // equipment.
    suitable.push_back(std::static_pointer_cast<const Equipment::EquipmentData>(item));
  }
  if (suitable.empty()) return;
  StartSale(Inventory::InventoryManager::SortByRarity(std::move(suitable)).front());
}

// Overwrites the sale record without looking at the old one; both callers make sure first that no
// sale is active.
void SpecialItemSaleManager::StartSale(const ItemDataPtr& item) {
  const auto* sale = Sale();
  const auto* equipment = dynamic_cast<const Equipment::EquipmentData*>(item.get());
  if (sale == nullptr || equipment == nullptr) return;
  const float duration = sale->SaleData ? sale->SaleData->Duration : 0.0f;
  state_->ItemId = item->ID();
  state_->Rarity = equipment->Rarity;
  // Seconds to milliseconds, widened to double first so that fractions survive: a duration of 1.5
  // adds 1500.
  state_->SaleEndTime = Now() + static_cast<int64_t>(static_cast<double>(duration) * 1000.0);
  state_->IsShown = false;
  Save();
  // Comes after the record is filled, since GetSaleItemData reads the rarity just stored.
  PushEvent(Events::SpecialItemSaleStartedEvent{item->ID(), GetSaleItemData()});
}

// Clears the sale record but leaves PurchasingItems alone, so purchases still waiting for payment
// are kept. It emits no signal; callers emit SaleEnded themselves.
void SpecialItemSaleManager::ResetSale() {
  state_->SaleEndTime = 0;
  state_->Rarity = Equipment::Rarity::Common;
  state_->ItemId.clear();
  state_->IsShown = false;
  Save();
}

void SpecialItemSaleManager::Tick(TimeManagement::Timestamp) {
  // A sale ends at exactly 0 left, not only below it. The time comes from Now, not from the
  // argument.
  if (!HasActiveSale() || TimeLeft() > 0) return;
  // Reset before the signal, so listeners already find the record cleared.
  ResetSale();
  SaleEnded.Emit();
}

void SpecialItemSaleManager::TryToBuySaleItem(std::function<void(bool success)> handler) {
  const auto shop = shop_.Value();
  const auto* row = GetSaleItemData();
  if (!HasActiveSale() || !shop || row == nullptr) return;
  // A copy, because the record can be cleared by Tick while the store is still working, and
  // ResetSale empties the id.
  const std::string itemId = state_->ItemId;
  // Pending before the store is asked: a payment that completes after a restart finds it.
  state_->PurchasingItems.push_back(PendingSaleItem{itemId, {}});
  Debug::Log("sale item add to restore " + itemId);
  Save();
  // On the disk before the store can take a payment: a payment delivered after a restart finds its item.
  if (!StateProvider || StateProvider->Save(false) != StateLoading::SaveStatus::Written) {
    // Takes back the entry pushed above. The store has not been asked yet, so no payment can be
    // waiting for it.
    state_->PurchasingItems.pop_back();
    Debug::LogError("The pending sale item " + itemId + " is not written; it is not bought");
    if (handler) handler(false);
    return;
  }
  shop->TryToBuyItemForRealCurrency(
      *row, itemId,
      // The pending entry, the sale's end and its completion are in the purchase's commit.
      [this, alive = std::weak_ptr<int>(alive_), itemId](const Shop::IapResult& result) {
        if (alive.expired()) return;
        // This request's entry: the latest of its item not tied to a transaction (one purchase runs at a
        // time).
        auto& pending = state_->PurchasingItems;
        // Searched from the back because new entries are appended: with two untied entries of one
        // item, the later one belongs to this request.
        const auto own = std::find_if(pending.rbegin(), pending.rend(), [&itemId](const PendingSaleItem& p) {
          return p.ItemId == itemId && p.TransactionId.empty();
        });
        // A deferred payment stays pending, tied to its transaction, and is delivered later as a postponed
        // one.
        const bool deferred = result.ErrorMessage && *result.ErrorMessage == "PaymentPending";
        // The entry may be gone by now, for instance when a postponed delivery has already used it
        // up.
        if (own != pending.rend()) {
          if (deferred) {
            own->TransactionId = result.TransactionId;
          } else {
            // Turns the reverse iterator into a forward one to the same element. For index 1 of
            // three, own.base() is index 2, and stepping once more before base() gives index 1;
            // without the step the neighbour would be erased.
            pending.erase(std::next(own).base());
            Debug::Log("sale item restore canceled " + itemId);
          }
        }
        // Both branches store the change to the pending list, since ResetSale saves too. After a
        // failure or a deferred payment the sale record stays as it is.
        if (result.IsSuccess()) {
          ResetSale();
          PushEvent(Shop::Events::InAppPurchaseCompletedEvent{result});
        } else {
          Save();
          PushEvent(Shop::Events::InAppPurchaseFailedEvent{result});
        }
      },
      // Told once the commit is written.
      [this, alive = std::weak_ptr<int>(alive_), handler = std::move(handler)](
          const Shop::IapResult& result, std::shared_ptr<const Rewards::RewardItems> reward) {
        if (alive.expired()) return;
        if (result.IsSuccess()) {
          // The reward can be null even on success, so it is checked before it is announced.
          if (reward) RewardClaimed.Emit(*reward);
          SaleEnded.Emit();
        }
        if (handler) handler(result.IsSuccess());
      });
}

// Delivers a payment that completed outside its original request. It looks first for the entry
// tied to the transaction, then for an untied one of the row's rarity; true means the item was
// granted and its entry removed. On false the list is unchanged.
bool SpecialItemSaleManager::PostponedRewardApplying(const Data::SpecialItemSaleItemData& row,
                                                     const std::string& transactionId) {
  const auto shop = shop_.Value();
  const auto items = items_.Value();
  if (!shop || !items) return false;
  auto& pending = state_->PurchasingItems;
  auto it = std::find_if(pending.begin(), pending.end(), [&transactionId](const PendingSaleItem& p) {
    // Without the check for an empty id, a delivery that carries none would match the first untied
    // entry whatever its rarity.
    return !transactionId.empty() && p.TransactionId == transactionId;
  });
  // Not tied yet: the store never answered the request before the game closed, or an older save.
  if (it == pending.end()) {
    // The store row tells the rarity but not the item, so the oldest untied entry of that rarity
    // is taken. With a rare sword tied to T7 and an untied epic helmet, a delivery T9 of the epic
    // row finds the helmet. Entries tied to other transactions are passed over, as are ids that no
    // longer resolve to equipment.
    it = std::find_if(pending.begin(), pending.end(), [&](const PendingSaleItem& p) {
      if (!p.TransactionId.empty()) return false;
      const auto data = items->GetItemDataById(p.ItemId);
      const auto* equipment = dynamic_cast<const Equipment::EquipmentData*>(data.get());
      return equipment != nullptr && equipment->Rarity == row.Rarity;
    });
  }
  if (it == pending.end()) {
    Debug::LogError("A postponed sale purchase of " + row.ID() + " (transaction " + transactionId +
                    ") finds no pending item of its own");
    return false;
  }
  // Copied because the erase below destroys the entry, and the log still needs its id.
  const std::string id = it->ItemId;
  shop->ApplySaleItemReward(id);
  pending.erase(it);
  Debug::Log("sale item restored " + id);
  // Saved after both the reward and the removal, so the record never shows the entry gone before
  // its item was granted.
  Save();
  return true;
}

}  // namespace TW::RH::CoreLogic::SpecialItemSale

namespace TW::RH::CoreLogic::Container {

void RegisterSpecialItemSaleManager(ServiceCollection& services) {
  // Built by hand to pass the inventory, shop and items as lazy lookups over a weak reference to
  // the provider: they are not requested while this manager is being constructed.
  services.AddSingleton<SpecialItemSale::SpecialItemSaleManager>([](ServiceProvider& provider) {
    return std::make_shared<SpecialItemSale::SpecialItemSaleManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetRequiredService<Defaults::DefsManager>(),
        provider.GetRequiredService<TimeManagement::TimeTool>(),
        Container::LazyDependency<Inventory::InventoryManager>(provider.weak_from_this()),
        Container::LazyDependency<Shop::ShopManager>(provider.weak_from_this()),
        Container::LazyDependency<Items::ItemsManager>(provider.weak_from_this()));
  });
}

}  // namespace TW::RH::CoreLogic::Container
