// The rules layer's gate to real-money purchases in the platform's store. A purchase names its product and
// hears the outcome once, on the main thread: every request ends with a result, success or failure. A
// purchase the store completes while none is being waited for (after a restart, a deferred payment, a
// subscription renewal) arrives as a postponed purchase. A paid transaction stays with the store until
// Acknowledge says its grant is safe on disk; until then the store delivers it again at every start.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Common/Signal.h"
#include "CoreLogic/Shop/Data/StoreEntity.h"
#include "CoreLogic/Shop/IapResult.h"

namespace TW::RH::CoreLogic::Shop {

using PurchaseCallback = std::function<void(const IapResult&)>;

class IIapManager {
 public:
  virtual ~IIapManager() = default;

  // Registers the catalogue with the store and starts it; once at start-up. Then delivers, as postponed
  // purchases, the transactions paid and not acknowledged.
  virtual void PostInit() = 0;
  // Starts a purchase of `storeEntity`, which must outlive it (products are definitions rows).
  virtual void Purchase(const Data::StoreEntity& storeEntity, PurchaseCallback purchaseCallback) = 0;
  // The store's price text, or the entity's default price while the store gives none.
  [[nodiscard]] virtual std::string GetPrice(const Data::StoreEntity& entity) const = 0;
  // The package identifier, a point and the id.
  [[nodiscard]] virtual std::string GetStoreProductId(const std::string& productId) const = 0;
  // The id without every occurrence of the package identifier followed by a point.
  [[nodiscard]] virtual std::string GetConfigProductId(const std::string& productStoreId) const = 0;
  [[nodiscard]] virtual bool IsInitialized() const = 0;
  // The grant of that transaction is written: the store may consider it done.
  virtual void Acknowledge(const std::string& transactionId) = 0;
  // When the subscription sold under that store product id ends (ms since 1970 UTC); none when the store
  // knows no running one.
  [[nodiscard]] virtual std::optional<int64_t> GetSubscriptionExpiry(
      const std::string& storeProductId) const = 0;

  // The store became ready.
  Signal<> OnPricesUpdated;
  // A purchase completed while none was being waited for: the store product id and the transaction.
  Signal<const std::string&, const IapResult&> OnPostponedPurchase;
  // A deferred payment the store took back before it was paid: its transaction id. Told when the store
  // refunds it and again at every start, so whatever waits on it can let go.
  Signal<const std::string&> OnPaymentRefunded;
  // The current purchase succeeded or failed; the entity's ProductStoreId.
  Signal<const std::string&> OnPurchaseSucceed;
  Signal<const std::string&> OnPurchasingFailed;
};

}  // namespace TW::RH::CoreLogic::Shop
