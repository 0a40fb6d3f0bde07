/*
 * Picks the atlas sprite for the icon, background and frame of items, currencies, keys and heroes.
 * The getters turn an item name, a rarity, an enum value or a fixed text into a sprite id, and
 * ItemSpriteOf turns a failed lookup into an empty string. ItemSlotBase disables its background or
 * frame image on an empty result, so a missing sprite leaves a gap in the slot rather than raising
 * an error here. Results are references, not copies.
 */
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlotExtensions.h"

#include "Common/EnumNames.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Items/IInventoryItemData.h"
#include "CoreLogic/Items/IRandomItemData.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::ItemSlotExtensions {

namespace {

using CoreLogic::Equipment::EquipmentData;
using CoreLogic::Equipment::EquipmentType;

// Null means "treat as an ordinary item". That covers other loot kinds and also an item that
// reports Equipment but is not an EquipmentData, where the cast fails.
const EquipmentData* EquipmentDefinitionOf(const Item& item) {
  if (item.LootKind() != CoreLogic::Items::LootType::Equipment) return nullptr;
  return dynamic_cast<const EquipmentData*>(&item);
}

// The static string outlives the call, so getters that return a reference can hand it out when
// there is no sprite. Test the result with empty().
const std::string& NoSprite() {
  static const std::string none;
  return none;
}

const std::string& ItemSpriteOf(std::string_view id, Atlas& atlas, std::string_view prefix = {}) {
  const std::string* sprite = atlas.FindSprite(id, prefix);
  return sprite ? *sprite : NoSprite();
}

// FrameIdOf gives these same four rarities frames of their own, so a new high rarity has to be
// considered in both places.
bool HasEpicPicture(Rarity rarity) {
  return rarity == Rarity::Epic || rarity == Rarity::EnchantedEpic || rarity == Rarity::Legendary ||
         rarity == Rarity::EnchantedLegendary;
}

}  // namespace

const std::string& GetSprite(const std::string& id, Atlas& atlas) {
  return ItemSpriteOf(id, atlas);
}

const std::string& GetFrame(const std::string& id, Atlas& atlas) {
  return ItemSpriteOf(id, atlas);
}

// A Legendary item named "Sword" is looked up as "Sword" with the prefix "Epic_"; if that is not
// found, the last line tries plain "Sword", and a second miss gives the empty string.
const std::string& GetIconItem(const Item& item, Atlas& atlas) {
  if (const EquipmentData* equipment = EquipmentDefinitionOf(item)) {
    const std::string* sprite = nullptr;
    // Tested before rarity, so every Taro item asks for the one shared card, even an Epic or
    // Legendary one.
    if (equipment->Kind() == EquipmentType::Taro) {
      sprite = atlas.FindSprite("taro_card");
    } else if (HasEpicPicture(equipment->Rarity)) {
      sprite = atlas.FindSprite(item.Name(), "Epic_");
    } else {
      sprite = atlas.FindSprite(item.Name());
    }
    if (sprite) return *sprite;
  }
  return ItemSpriteOf(item.Name(), atlas);
}

// Only equipment has a rarity to draw from. A material gets the empty string, here and in
// GetFrameItem, so its slot shows neither background nor frame.
const std::string& GetBackgroundItem(const Item& item, Atlas& atlas) {
  const EquipmentData* equipment = EquipmentDefinitionOf(item);
  return equipment ? GetBackgroundItem(equipment->Rarity, atlas) : NoSprite();
}

const std::string& GetBackgroundItem(Rarity rarity, Atlas& atlas) {
  // The enumerator's name is the sprite id, so renaming a rarity also changes which sprite is
  // looked up.
  return ItemSpriteOf(TW::RH::Common::EnumToString(rarity), atlas);
}

// Forwards to GetBackgroundItem, so both give the same picture.
const std::string& GetBackgroundItemOld(Rarity rarity, Atlas& atlas) {
  return GetBackgroundItem(rarity, atlas);
}

const std::string& GetFrameItem(const Item& item, Atlas& atlas) {
  const EquipmentData* equipment = EquipmentDefinitionOf(item);
  return equipment ? GetFrameItem(equipment->Rarity, atlas) : NoSprite();
}

// The default branch covers the lower rarities and any value added later, so the result is never
// null.
const char* FrameIdOf(Rarity rarity) {
  switch (rarity) {
    case Rarity::Epic:
      return "Frame_Epic";
    case Rarity::EnchantedEpic:
      return "Frame_EnchantedEpic";
    case Rarity::Legendary:
      return "Frame_Legendary";
    case Rarity::EnchantedLegendary:
      return "Frame_EnchantedLegendary";
    default:
      return "Frame_Simple";
  }
}

const std::string& GetFrameItem(Rarity rarity, Atlas& atlas) {
  return ItemSpriteOf(FrameIdOf(rarity), atlas);
}

// Ignores both arguments. ItemSlotBase::Set likewise clears its badges image with an empty sprite.
const std::string& GetBadgeItem(const Item&, Atlas&) {
  return NoSprite();
}

// Currency, energy, free resurrection and the chest key share "Default_Back" and, below,
// "Frame_Simple". Changing either sprite in the atlas alters all four, and "Frame_Simple" also
// frames low-rarity equipment.
const std::string& GetBackgroundCurrency(Atlas& atlas) {
  return ItemSpriteOf("Default_Back", atlas);
}
const std::string& GetBackgroundEnergy(Atlas& atlas) {
  return ItemSpriteOf("Default_Back", atlas);
}
const std::string& GetBackgroundFreeResurrection(Atlas& atlas) {
  return ItemSpriteOf("Default_Back", atlas);
}
const std::string& GetBackgroundChestKey(Atlas& atlas) {
  return ItemSpriteOf("Default_Back", atlas);
}
const std::string& GetFrameCurrency(Atlas& atlas) {
  return ItemSpriteOf("Frame_Simple", atlas);
}
const std::string& GetFrameEnergy(Atlas& atlas) {
  return ItemSpriteOf("Frame_Simple", atlas);
}
const std::string& GetFrameFreeResurrection(Atlas& atlas) {
  return ItemSpriteOf("Frame_Simple", atlas);
}
const std::string& GetFrameChestKey(Atlas& atlas) {
  return ItemSpriteOf("Frame_Simple", atlas);
}
// The premium key pairs the "Epic" background with the Legendary frame, so its look does not match
// any single rarity.
const std::string& GetBackgroundPremiumChestKey(Atlas& atlas) {
  return ItemSpriteOf("Epic", atlas);
}
const std::string& GetFramePremiumChestKey(Atlas& atlas) {
  return ItemSpriteOf("Frame_Legendary", atlas);
}
// The ids from here on are literal atlas keys with no common pattern ("Soft_Big", "energy",
// "amethyst_name"). They must match the atlas exactly, as a wrong one only yields an empty string.
const std::string& GetIconSoftCurrency(Atlas& atlas) {
  return ItemSpriteOf("Soft", atlas);
}
const std::string& GetIconSoftCurrencyBig(Atlas& atlas) {
  return ItemSpriteOf("Soft_Big", atlas);
}
const std::string& GetIconHardCurrency(Atlas& atlas) {
  return ItemSpriteOf("Hard", atlas);
}
const std::string& GetIconAmethystCurrency(Atlas& atlas) {
  return ItemSpriteOf("amethyst_name", atlas);
}
const std::string& GetIconFestivalCurrency(Atlas& atlas) {
  return ItemSpriteOf("Festival_currency", atlas);
}
const std::string& GetIconRecurringEventsCurrency(Atlas& atlas) {
  return ItemSpriteOf("RecurringEvent_currency", atlas);
}
const std::string& GetIconHomewardBoneCurrency(Atlas& atlas) {
  return ItemSpriteOf("HomewardBone_currency", atlas);
}
const std::string& GetIconBloodEssenceCurrency(Atlas& atlas) {
  return ItemSpriteOf("BloodEssence_currency", atlas);
}
const std::string& GetIconHeroProgressCurrency(Atlas& atlas) {
  return ItemSpriteOf("HeroProgress", atlas);
}
const std::string& GetIconExperience(Atlas& atlas) {
  return ItemSpriteOf("Exp", atlas);
}
const std::string& GetIconEnergy(Atlas& atlas) {
  return ItemSpriteOf("energy", atlas);
}
const std::string& GetIconFreeResurrection(Atlas& atlas) {
  return ItemSpriteOf("free_resurrection", atlas);
}

// Each key type needs an atlas sprite named after its enumerator, as rarity backgrounds do.
const std::string& GetIconChestKey(CoreLogic::Shop::ChestKeyType type, Atlas& atlas) {
  return ItemSpriteOf(TW::RH::Common::EnumToString(type), atlas);
}

// A random item names its own icon, background and frame, so the rarity and "Epic_" rules do not
// apply to it and a missing sprite has no fallback.
const std::string& GetIconRandomItem(const CoreLogic::Items::IRandomItemData& data, Atlas& atlas) {
  return ItemSpriteOf(data.Icon(), atlas);
}

const std::string& GetBackgroundRandomItem(const CoreLogic::Items::IRandomItemData& data, Atlas& atlas) {
  return ItemSpriteOf(data.Background(), atlas);
}

const std::string& GetFrameRandomItem(const CoreLogic::Items::IRandomItemData& data, Atlas& atlas) {
  return ItemSpriteOf(data.Frame(), atlas);
}

// The hero's id is used unchanged as the sprite id.
const std::string& GetIconHero(const std::string& heroId, Atlas& atlas) {
  return ItemSpriteOf(heroId, atlas);
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::ItemSlotExtensions
