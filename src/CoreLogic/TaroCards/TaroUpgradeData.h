// One row of tarot card enhancement: the rarity it leads to, the common cards it consumes and its
// price in soft currency.
#pragma once

#include <cstdint>

#include "CoreLogic/TaroCards/TaroCardRareness.h"

namespace TW::RH::ScenicLogic::TaroCards {

struct TaroUpgradeData {
  TaroCardRareness Rareness{};
  int32_t CardsToUpgrade = 0;
  int64_t Cost = 0;

  bool operator==(const TaroUpgradeData&) const = default;
};

}  // namespace TW::RH::ScenicLogic::TaroCards
