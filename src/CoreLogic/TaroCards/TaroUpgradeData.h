// One row of tarot card enhancement: the rarity of the card being enhanced, the common cards it consumes
// and its price in soft currency.
#pragma once

#include <cstdint>

#include "Common/Json/Fields.h"
#include "CoreLogic/TaroCards/TaroCardRareness.h"

namespace TW::RH::ScenicLogic::TaroCards {

struct TaroUpgradeData {
  TaroCardRareness Rareness{};
  int32_t CardsToUpgrade = 0;
  int64_t Cost = 0;

  bool operator==(const TaroUpgradeData&) const = default;

  // Keys: CoreLogic/TaroCards/TaroCardsFields.cpp
  static const Json::Fields<TaroUpgradeData>& JsonFields();
};

}  // namespace TW::RH::ScenicLogic::TaroCards
