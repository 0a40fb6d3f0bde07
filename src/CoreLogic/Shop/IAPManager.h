// The purchase contract over the store: it hands the catalogue of the definitions to the store with each
// product's kind, runs one purchase at a time with the game stood still behind the blocker, and ends every
// request with a result. Transactions the store completes while no purchase is current are reported as
// postponed purchases, and so are, at start, those paid and not acknowledged.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Heroes/HeroesManager.h"
#include "CoreLogic/Heroes/HeroesSkinsManager.h"
#include "CoreLogic/Manager.h"
#include "CoreLogic/Shop/IIapManager.h"
#include "CoreLogic/Shop/IPurchaseScreen.h"
#include "CoreLogic/Shop/LocalStore.h"

namespace TW::RH::CoreLogic::Shop {

// The application's package identifier, which prefixes every store product id.
struct StoreIdentity {
  std::string PackageName;
};

class IAPManager final : public Manager, public IIapManager {
 public:
  // `store` may be null (the store then never starts and every purchase fails); `screen` may be null.
  IAPManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
             std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
             std::shared_ptr<Defaults::DefsManager> defs, std::shared_ptr<Heroes::HeroesManager> heroes,
             std::shared_ptr<Heroes::HeroesSkinsManager> skins, std::shared_ptr<LocalStore> store,
             std::shared_ptr<IPurchaseScreen> screen, std::string packageName);

  void PostInit() override;
  void Purchase(const Data::StoreEntity& storeEntity, PurchaseCallback purchaseCallback) override;
  [[nodiscard]] std::string GetPrice(const Data::StoreEntity& entity) const override;
  [[nodiscard]] std::string GetStoreProductId(const std::string& productId) const override;
  [[nodiscard]] std::string GetConfigProductId(const std::string& productStoreId) const override;
  [[nodiscard]] bool IsInitialized() const override { return initialized_; }
  void Acknowledge(const std::string& transactionId) override;
  [[nodiscard]] std::optional<int64_t> GetSubscriptionExpiry(
      const std::string& storeProductId) const override;

  [[nodiscard]] bool HasCurrentPurchase() const { return current_.has_value(); }
  [[nodiscard]] const std::shared_ptr<LocalStore>& Store() const { return store_; }

  void Dispose() override;

 private:
  struct CurrentPurchase {
    uint64_t requestId;
    const Data::StoreEntity* entity;
    PurchaseCallback callback;
    float timeScale;
    bool screenTaken;
  };

  void RegisterCatalogue();
  void OnStoreAnswer(const StoreAnswer& answer);
  // Restores the screen, clears the current purchase, calls its handler, then raises the notice.
  void Finish(const IapResult& result);
  [[nodiscard]] IapResult ResultOf(const Data::StoreEntity* entity, const LedgerEntry& transaction) const;
  [[nodiscard]] static IapResult Failure(const Data::StoreEntity* entity, std::string message);

  std::shared_ptr<Defaults::DefsManager> defs_;
  std::shared_ptr<Heroes::HeroesManager> heroes_;
  std::shared_ptr<Heroes::HeroesSkinsManager> skins_;
  std::shared_ptr<LocalStore> store_;
  std::shared_ptr<IPurchaseScreen> screen_;
  std::string packageName_;
  bool initialized_ = false;
  uint64_t lastRequest_ = 0;
  std::optional<CurrentPurchase> current_;
};

}  // namespace TW::RH::CoreLogic::Shop
