// Localisation keys that code builds from game values.
#pragma once

#include <string_view>

#include "CoreLogic/Equipment/Rarity.h"

namespace TW::RH::ScenicLogic::Localization::LocalizationKeys::Meta::Inventory {

// The key of a rarity's name; empty for a value that names no rarity.
[[nodiscard]] constexpr std::string_view RarityKey(CoreLogic::Equipment::Rarity rarity) {
  using R = CoreLogic::Equipment::Rarity;
  switch (rarity) {
    case R::Common:
      return "Item_rareness_common";
    case R::Uncommon:
      return "Item_rareness_uncommon";
    case R::Rare:
      return "Item_rareness_rare";
    case R::Epic:
      return "Item_rareness_epic";
    case R::EnchantedEpic:
      return "Item_rareness_enchanted_epic";
    case R::Legendary:
      return "Item_rareness_legendary";
    case R::EnchantedLegendary:
      return "Item_rareness_enchanted_legendary";
  }
  return {};
}

}  // namespace TW::RH::ScenicLogic::Localization::LocalizationKeys::Meta::Inventory
