// Tarot card rarities. The numbers match `Equipment::Rarity` for every rarity a card can reach, so a
// card's rarity converts to an item rarity by number.
//
// The rules layer enhances cards with these values, so the type sits in the rules layer's folders while
// keeping the card feature's namespace.
#pragma once

#include <cstdint>

namespace TW::RH::ScenicLogic::TaroCards {

enum class TaroCardRareness : int32_t {
  Common = 0,
  Rare = 2,
  Epic = 3,
  EnchantedEpic = 4,
  Legendary = 5,
  EnchantedLegendary = 6,
};

}  // namespace TW::RH::ScenicLogic::TaroCards
