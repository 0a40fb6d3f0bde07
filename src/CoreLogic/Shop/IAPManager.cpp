/*
 * Connects the game's product definitions to the store and turns the store's answers into results
 * and signals. PostInit has to run first: it sets the listener, registers the catalogue, starts
 * the store and reports what earlier sessions left open. Purchase then fills current_, and either
 * a failed check or OnStoreAnswer leads to Finish, which empties it again. An answer that does not
 * match the request number in current_ goes out as a postponed purchase or a refund instead.
 */
#include "CoreLogic/Shop/IAPManager.h"

#include <fmt/format.h>

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Heroes/HeroesManager.h"
#include "CoreLogic/Heroes/HeroesSkinsManager.h"
#include "CoreLogic/PurchaseEvents.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"

namespace TW::RH::CoreLogic::Shop {

IAPManager::IAPManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                       std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                       std::shared_ptr<Defaults::DefsManager> defs,
                       std::shared_ptr<Heroes::HeroesManager> heroes,
                       std::shared_ptr<Heroes::HeroesSkinsManager> skins, std::shared_ptr<LocalStore> store,
                       std::shared_ptr<IPurchaseScreen> screen, std::string packageName)
    : Manager(std::move(state), std::move(log), std::move(eventManager)),
      defs_(std::move(defs)),
      heroes_(std::move(heroes)),
      skins_(std::move(skins)),
      store_(std::move(store)),
      screen_(std::move(screen)),
      packageName_(std::move(packageName)) {}

// The listener set in PostInit captures this, and the store is shared and may live longer, so it
// is replaced by an empty one before the manager goes away.
void IAPManager::Dispose() {
  if (store_) store_->SetListener({});
}

// With the package name a.b the id gold becomes a.b.gold; without a package name ids pass
// unchanged in both directions.
std::string IAPManager::GetStoreProductId(const std::string& productId) const {
  if (packageName_.empty()) return productId;
  return packageName_ + "." + productId;
}

std::string IAPManager::GetConfigProductId(const std::string& productStoreId) const {
  if (packageName_.empty()) return productStoreId;
  const std::string prefix = packageName_ + ".";
  std::string id = productStoreId;
  // The search restarts from the beginning after each erase, so repeated prefixes go too: with the
  // package name a.b, a.b.a.b.gold ends as gold.
  for (size_t at = id.find(prefix); at != std::string::npos; at = id.find(prefix))
    id.erase(at, prefix.size());
  return id;
}

// The kind given here decides what the store delivers again. LocalStore repeats a consumable only
// until it is acknowledged, but returns non-consumables and running subscriptions at later starts
// as well. Rows without a store id are left out.
void IAPManager::RegisterCatalogue() {
  const auto add = [this](const Data::StoreEntity& entity, ProductKind kind) {
    if (!entity.productStoreId_.empty())
      store_->RegisterProduct(GetStoreProductId(entity.productStoreId_), kind);
  };
  if (const auto iap = defs_ ? defs_->IapDataContainer() : nullptr) {
    for (const auto& [id, row] : iap->CoinPacks) add(row, ProductKind::Consumable);
    for (const auto& [id, row] : iap->OfferPacks) add(row, ProductKind::Consumable);
    for (const auto& [id, row] : iap->PacksData) add(row, ProductKind::Consumable);
    for (const auto& [id, row] : iap->BattlePassPacks) add(row, ProductKind::Consumable);
    for (const auto& [id, row] : iap->PremiumChestPacks) add(row, ProductKind::Consumable);
    for (const auto& [rarity, row] : iap->MergeOfferDatas) add(row, ProductKind::Consumable);
    for (const auto& [id, row] : iap->SpecialSaleData.SaleItemsDataById) add(row, ProductKind::Consumable);
    // Bought once and kept: a new install gets them back from the store.
    for (const auto& [id, row] : iap->NoAdsInAppDatas) add(row, ProductKind::NonConsumable);
    for (const auto& [id, row] : iap->Subscriptions) add(row, ProductKind::Subscription);
  }
  // Heroes and skins are kept once bought, so they are registered as non-consumables and come back
  // from the store on a new install.
  if (heroes_) {
    for (const auto* entity : heroes_->GetStoreEntities()) add(*entity, ProductKind::NonConsumable);
  }
  if (skins_) {
    for (const auto* entity : skins_->GetStoreEntities()) add(*entity, ProductKind::NonConsumable);
  }
}

void IAPManager::PostInit() {
  if (!store_) {
    Debug::LogError("No store: real-money purchases are off");
    return;
  }
  // The listener and the catalogue are in place before Start, so no answer is lost and every
  // product already has its kind when the store begins to work.
  store_->SetListener([this](const StoreAnswer& answer) { OnStoreAnswer(answer); });
  RegisterCatalogue();
  if (const auto reason = store_->Start()) {
    Debug::LogError(fmt::format("The store cannot start: {0}", *reason));
    return;
  }
  // Set before the signal, so a handler of OnPricesUpdated that calls GetPrice already gets the
  // store's texts rather than the defaults.
  initialized_ = true;
  OnPricesUpdated.Emit();
  LogDebug("The store is ready");
  // No request belongs to these transactions, so their results carry a null StoreEntity and
  // handlers have to find the product by the store id.
  for (const auto& transaction : store_->Deliveries()) {
    LogDebug("There is no current purchase to process, fulfilling postponed purchase " +
             transaction.ProductId);
    OnPostponedPurchase.Emit(transaction.ProductId, ResultOf(nullptr, transaction));
  }
  // Payments taken back while the game was closed (or before it heard): whatever waits on them lets go.
  std::vector<std::string> refunded;
  // The ids are gathered before the first signal, so a handler that makes the store change its
  // ledger does not disturb the loop over it.
  for (const auto& transaction : store_->Ledger())
    if (transaction.State == TransactionState::Refunded) refunded.push_back(transaction.TransactionId);
  for (const auto& id : refunded) OnPaymentRefunded.Emit(id);
}

std::string IAPManager::GetPrice(const Data::StoreEntity& entity) const {
  if (!initialized_) return entity.DefaultStorePrice();
  if (const auto price = store_->PriceText(GetStoreProductId(entity.productStoreId_))) return *price;
  Debug::LogError("Cannot find product: '" + entity.productStoreId_ + "' in store controller");
  return entity.DefaultStorePrice();
}

IapResult IAPManager::Failure(const Data::StoreEntity* entity, std::string message) {
  IapResult result;
  result.StoreEntity = entity;
  result.ErrorMessage = std::move(message);
  return result;
}

// ErrorMessage stays absent, which is what makes IsSuccess true. OnStoreAnswer relies on that for
// current and postponed purchases alike.
IapResult IAPManager::ResultOf(const Data::StoreEntity* entity, const LedgerEntry& transaction) const {
  IapResult result;
  result.StoreEntity = entity;
  result.TransactionId = transaction.TransactionId;
  result.Currency = transaction.Price;
  result.CurrencyCode = transaction.CurrencyCode;
  result.ProductReceipt = transaction.Receipt;
  result.OriginalTransactionId = transaction.OriginalTransactionId;
  return result;
}

void IAPManager::Purchase(const Data::StoreEntity& storeEntity, PurchaseCallback purchaseCallback) {
  // The refused request never enters current_, so it is answered directly. Going through Finish
  // would end the purchase that is still running.
  if (current_) {
    // The current purchase keeps the screen; this request ends here, with its own result.
    Debug::LogError("Multiple simultaneous purchases!");
    if (purchaseCallback) purchaseCallback(Failure(&storeEntity, "Multiple simultaneous purchases!"));
    OnPurchasingFailed.Emit(storeEntity.productStoreId_);
    return;
  }
  const std::string productId = GetStoreProductId(storeEntity.productStoreId_);
  // Filled before the checks below, because Finish takes the callback and the entity out of
  // current_. Request numbers start at 1, which leaves 0 for answers that belong to no request.
  // The time scale is noted here, before the game is stopped.
  current_ = CurrentPurchase{++lastRequest_, &storeEntity, std::move(purchaseCallback),
                             screen_ ? screen_->TimeScale() : 1.0f, false};
  if (!initialized_) return Finish(Failure(&storeEntity, "PurchasingUnavailable"));
  if (!store_->Knows(productId)) {
    const std::string message =
        "Cannot find product: " + storeEntity.productStoreId_ + " in store controller";
    Debug::LogError(message);
    return Finish(Failure(&storeEntity, message));
  }
  if (!store_->IsAvailable(productId))
    return Finish(Failure(&storeEntity, "Product '" + productId + "' is unavailable to purchase"));
  // The screen is taken only after all checks have passed, and screenTaken tells Finish whether
  // there is anything to restore.
  if (screen_) {
    screen_->ShowBlocker();
    screen_->SetTimeScale(0.0f);
    current_->screenTaken = true;
  }
  // The store may answer inside this call, and Finish then empties current_, so nothing after it
  // may use current_.
  store_->Purchase(current_->requestId, productId);
}

// Requires a current purchase. It is moved out and cleared first, so the callback can start the
// next purchase without being refused. The time scale also returns before the callback; otherwise
// that next purchase would note 0 as the scale to restore.
void IAPManager::Finish(const IapResult& result) {
  CurrentPurchase purchase = std::move(*current_);
  current_.reset();
  if (purchase.screenTaken && screen_) {
    screen_->SetTimeScale(purchase.timeScale);
    screen_->HideBlocker();
  }
  if (purchase.callback) purchase.callback(result);
  const std::string& id = purchase.entity->productStoreId_;
  if (result.IsSuccess()) {
    OnPurchaseSucceed.Emit(id);
  } else {
    OnPurchasingFailed.Emit(id);
  }
}

void IAPManager::OnStoreAnswer(const StoreAnswer& answer) {
  // A late answer to an earlier request does not match: if request 3 is current, an answer for 2
  // or for 0 is treated as belonging to nobody.
  const bool isCurrent = current_ && answer.RequestId != 0 && answer.RequestId == current_->requestId;
  if (answer.Outcome == StoreOutcome::Success && answer.Transaction) {
    if (isCurrent) return Finish(ResultOf(current_->entity, *answer.Transaction));
    LogDebug("There is no current purchase to process, fulfilling postponed purchase " + answer.ProductId);
    OnPostponedPurchase.Emit(answer.ProductId, ResultOf(nullptr, *answer.Transaction));
    return;
  }
  if (answer.Outcome == StoreOutcome::UserCancelled) {
    Debug::LogWarning("Purchase " + answer.ProductId + " cancelled");
  } else {
    Debug::LogWarning(fmt::format("Purchase {0} error {1}", answer.ProductId, answer.Reason));
  }
  if (answer.Outcome == StoreOutcome::DuplicateTransaction)
    PushEvent(DuplicateTransactionEvent{GetConfigProductId(answer.ProductId)});
  // For the current request the refund is told through its failed result below, so the signal
  // serves only payments nobody is waiting for.
  if (answer.Outcome == StoreOutcome::Refunded && answer.Transaction && !isCurrent)
    OnPaymentRefunded.Emit(answer.Transaction->TransactionId);
  if (!isCurrent) return;
  IapResult failure = Failure(current_->entity, answer.Reason);
  // A deferred payment names the transaction that will be delivered later.
  if (answer.Transaction) failure.TransactionId = answer.Transaction->TransactionId;
  Finish(failure);
}

void IAPManager::Acknowledge(const std::string& transactionId) {
  if (store_) store_->Acknowledge(transactionId);
}

std::optional<int64_t> IAPManager::GetSubscriptionExpiry(const std::string& storeProductId) const {
  if (!store_) return std::nullopt;
  return store_->SubscriptionExpiry(storeProductId);
}

}  // namespace TW::RH::CoreLogic::Shop

namespace TW::RH::CoreLogic::Container {

// The store, the screen and the identity are optional and may come back null, while the other
// services are required. Without an identity the package name is empty and product ids get no
// prefix.
void RegisterIAPManager(ServiceCollection& services) {
  // Real-money purchases go to the store the application root hands over (the local store on this
  // machine); without one every purchase fails with a result.
  services.AddSingleton<Shop::IAPManager, Shop::IIapManager>([](ServiceProvider& provider) {
    const auto identity = provider.GetService<const Shop::StoreIdentity>();
    return std::make_shared<Shop::IAPManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetRequiredService<Defaults::DefsManager>(),
        provider.GetRequiredService<Heroes::HeroesManager>(),
        provider.GetRequiredService<Heroes::HeroesSkinsManager>(), provider.GetService<Shop::LocalStore>(),
        provider.GetService<Shop::IPurchaseScreen>(), identity ? identity->PackageName : std::string());
  });
}

}  // namespace TW::RH::CoreLogic::Container
