// What the rewards need of the shop: its saved chest-key counts.
#pragma once

#include <cstdint>

#include "CoreLogic/Shop/ChestKeyType.h"

namespace TW::RH::CoreLogic::Shop {

class IShopManager {
 public:
  virtual ~IShopManager() = default;
  // Adds to the saved count of that key, creating the entry; raises nothing and requests no save.
  virtual void AddChestKey(ChestKeyType keyType, int32_t amount) = 0;
};

}  // namespace TW::RH::CoreLogic::Shop
