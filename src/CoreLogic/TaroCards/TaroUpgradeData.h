// One row of tarot card enhancement: the rarity of the card being enhanced, the common cards it consumes
// and its price in soft currency.
#pragma once

#include <cstdint>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/TaroCards/TaroCardRareness.h"

namespace TW::RH::ScenicLogic::TaroCards {

struct TaroUpgradeData {
  TaroCardRareness Rareness{};
  int32_t CardsToUpgrade = 0;
  int64_t Cost = 0;

  bool operator==(const TaroUpgradeData&) const = default;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = TaroUpgradeData;
    static const auto fields =
        MakeFields<D>(Field("rareness", &D::Rareness), Field("cards_to_upgrade", &D::CardsToUpgrade),
                      Field("cost", &D::Cost));
    return fields;
  }
};

}  // namespace TW::RH::ScenicLogic::TaroCards
