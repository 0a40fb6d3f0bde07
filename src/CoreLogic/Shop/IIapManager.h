// The rules layer's gate to real-money purchases in the platform's store: a purchase names its product
// and hears the outcome once, on the main thread, when the store answers (at once or later).
#pragma once

#include <functional>

#include "CoreLogic/Shop/Data/StoreEntity.h"
#include "CoreLogic/Shop/IapResult.h"

namespace TW::RH::CoreLogic::Shop {

using PurchaseCallback = std::function<void(const IapResult&)>;

class IIapManager {
 public:
  virtual ~IIapManager() = default;

  // Starts a purchase of `storeEntity`, which must outlive it (products are definitions rows).
  virtual void Purchase(const Data::StoreEntity& storeEntity, PurchaseCallback purchaseCallback) = 0;
};

}  // namespace TW::RH::CoreLogic::Shop
