// What the account level needs of the shop: the count of completed store purchases and the notification
// after each one. The shop implements it.
#pragma once

#include <cstdint>

#include "Common/Signal.h"

namespace TW::RH::CoreLogic::Shop {

class IShopPurchases {
 public:
  virtual ~IShopPurchases() = default;
  [[nodiscard]] virtual int32_t TotalPurchasesCount() const = 0;
  // Raised after each completed store purchase.
  [[nodiscard]] virtual Signal<>& OnPurchased() = 0;
};

}  // namespace TW::RH::CoreLogic::Shop
