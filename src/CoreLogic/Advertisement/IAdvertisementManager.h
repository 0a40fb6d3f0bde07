// What the equipment upgrades need of the advertisement manager: how many upgrade advertisements the
// player may still watch. The advertisement manager implements it.
#pragma once

#include <cstdint>

namespace TW::RH::CoreLogic::Advertisement {

class IAdvertisementManager {
 public:
  virtual ~IAdvertisementManager() = default;

  // The upgrade window lowers it after each watched advertisement.
  [[nodiscard]] virtual int32_t CountAvailableAdsUpgrade() const = 0;
};

}  // namespace TW::RH::CoreLogic::Advertisement
