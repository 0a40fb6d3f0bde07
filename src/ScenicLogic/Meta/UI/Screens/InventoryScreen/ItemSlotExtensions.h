// The sprite ids of items and prizes in an icon table: an item's icon, rarity background and frame, and
// the fixed pictures of currencies, energy, resurrections, chest keys, random items and heroes. Each
// gives the sprite of its id, or an empty sprite when the table has none (a missing sprite is no error).
// The answers are the table's own texts: they live as long as the table, and asking again allocates nothing.
#pragma once

#include <string>

#include "CoreLogic/Equipment/Rarity.h"
#include "CoreLogic/Shop/ChestKeyType.h"

namespace TW::RH::CoreLogic::Items {
class IInventoryItemData;
class IRandomItemData;
}  // namespace TW::RH::CoreLogic::Items
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen {

namespace ItemSlotExtensions {

using Atlas = GameResources::AtlasSpritesResource;
using Item = CoreLogic::Items::IInventoryItemData;
using CoreLogic::Equipment::Rarity;

// The sprite of an id, empty when the table has none.
[[nodiscard]] const std::string& GetSprite(const std::string& id, Atlas& atlas);
[[nodiscard]] const std::string& GetFrame(const std::string& id, Atlas& atlas);

// Tarot cards "taro_card"; other equipment of Epic or higher "Epic_" + name, falling back to the name;
// the rest (and materials) the name.
[[nodiscard]] const std::string& GetIconItem(const Item& item, Atlas& atlas);
// Equipment: its rarity's member name; materials none.
[[nodiscard]] const std::string& GetBackgroundItem(const Item& item, Atlas& atlas);
[[nodiscard]] const std::string& GetBackgroundItem(Rarity rarity, Atlas& atlas);
[[nodiscard]] const std::string& GetBackgroundItemOld(Rarity rarity, Atlas& atlas);
// Equipment: the frame of its rarity; materials none.
[[nodiscard]] const std::string& GetFrameItem(const Item& item, Atlas& atlas);
// "Frame_Epic", "Frame_EnchantedEpic", "Frame_Legendary", "Frame_EnchantedLegendary", else "Frame_Simple".
[[nodiscard]] const std::string& GetFrameItem(Rarity rarity, Atlas& atlas);
// Items carry no badge picture.
[[nodiscard]] const std::string& GetBadgeItem(const Item& item, Atlas& atlas);

// The id of the frame of a rarity.
[[nodiscard]] const char* FrameIdOf(Rarity rarity);

[[nodiscard]] const std::string& GetBackgroundCurrency(Atlas& atlas);
[[nodiscard]] const std::string& GetBackgroundEnergy(Atlas& atlas);
[[nodiscard]] const std::string& GetBackgroundFreeResurrection(Atlas& atlas);
[[nodiscard]] const std::string& GetBackgroundChestKey(Atlas& atlas);
[[nodiscard]] const std::string& GetFrameCurrency(Atlas& atlas);
[[nodiscard]] const std::string& GetFrameEnergy(Atlas& atlas);
[[nodiscard]] const std::string& GetFrameFreeResurrection(Atlas& atlas);
[[nodiscard]] const std::string& GetFrameChestKey(Atlas& atlas);
[[nodiscard]] const std::string& GetBackgroundPremiumChestKey(Atlas& atlas);
[[nodiscard]] const std::string& GetFramePremiumChestKey(Atlas& atlas);
[[nodiscard]] const std::string& GetIconSoftCurrency(Atlas& atlas);
[[nodiscard]] const std::string& GetIconSoftCurrencyBig(Atlas& atlas);
[[nodiscard]] const std::string& GetIconHardCurrency(Atlas& atlas);
[[nodiscard]] const std::string& GetIconAmethystCurrency(Atlas& atlas);
[[nodiscard]] const std::string& GetIconFestivalCurrency(Atlas& atlas);
[[nodiscard]] const std::string& GetIconRecurringEventsCurrency(Atlas& atlas);
[[nodiscard]] const std::string& GetIconHomewardBoneCurrency(Atlas& atlas);
[[nodiscard]] const std::string& GetIconBloodEssenceCurrency(Atlas& atlas);
[[nodiscard]] const std::string& GetIconHeroProgressCurrency(Atlas& atlas);
[[nodiscard]] const std::string& GetIconExperience(Atlas& atlas);
[[nodiscard]] const std::string& GetIconEnergy(Atlas& atlas);
[[nodiscard]] const std::string& GetIconFreeResurrection(Atlas& atlas);
// The key type's member name.
[[nodiscard]] const std::string& GetIconChestKey(CoreLogic::Shop::ChestKeyType type, Atlas& atlas);
[[nodiscard]] const std::string& GetIconRandomItem(const CoreLogic::Items::IRandomItemData& data,
                                                   Atlas& atlas);
[[nodiscard]] const std::string& GetBackgroundRandomItem(const CoreLogic::Items::IRandomItemData& data,
                                                         Atlas& atlas);
[[nodiscard]] const std::string& GetFrameRandomItem(const CoreLogic::Items::IRandomItemData& data,
                                                    Atlas& atlas);
// The hero's (or skin's) id.
[[nodiscard]] const std::string& GetIconHero(const std::string& heroId, Atlas& atlas);

}  // namespace ItemSlotExtensions

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen
