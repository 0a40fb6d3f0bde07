// What the rewards and the shop's views need of the shop: its saved chest-key counts and the waits of its
// chest packs.
#pragma once

#include <cstdint>
#include <string>

#include "CoreLogic/Shop/ChestKeyType.h"

namespace TW::RH::CoreLogic::Shop {

class IShopManager {
 public:
  virtual ~IShopManager() = default;
  // Adds to the saved count of that key, creating the entry; raises nothing and requests no save.
  virtual void AddChestKey(ChestKeyType keyType, int32_t amount) = 0;
  // Milliseconds until the chest pack `packId` opens again; 0 when no wait runs or it is over.
  [[nodiscard]] virtual int64_t TimeLeftToOpen(const std::string& packId) const = 0;
  // A chest pack's wait (its TimeDelay in minutes) in milliseconds.
  [[nodiscard]] static int64_t ConvertPackTimeToMillisecond(int32_t timeDelayMinutes) {
    return int64_t{timeDelayMinutes} * 60000;
  }
};

}  // namespace TW::RH::CoreLogic::Shop
