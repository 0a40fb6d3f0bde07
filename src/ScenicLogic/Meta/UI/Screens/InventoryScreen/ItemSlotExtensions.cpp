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

const EquipmentData* EquipmentDefinitionOf(const Item& item) {
  if (item.LootKind() != CoreLogic::Items::LootType::Equipment) return nullptr;
  return dynamic_cast<const EquipmentData*>(&item);
}

std::string ItemSpriteOf(const std::string& id, Atlas& atlas) {
  std::string sprite;
  atlas.TryGetSpriteById(id, sprite);
  return sprite;
}

std::string ItemSpriteOf(const char* id, Atlas& atlas) {
  return ItemSpriteOf(std::string(id), atlas);
}

bool HasEpicPicture(Rarity rarity) {
  return rarity == Rarity::Epic || rarity == Rarity::EnchantedEpic || rarity == Rarity::Legendary ||
         rarity == Rarity::EnchantedLegendary;
}

}  // namespace

std::string GetSprite(const std::string& id, Atlas& atlas) {
  return ItemSpriteOf(id, atlas);
}

std::string GetFrame(const std::string& id, Atlas& atlas) {
  return ItemSpriteOf(id, atlas);
}

std::string GetIconItem(const Item& item, Atlas& atlas) {
  if (const EquipmentData* equipment = EquipmentDefinitionOf(item)) {
    std::string id;
    if (equipment->Kind() == EquipmentType::Taro) {
      id = "taro_card";
    } else if (HasEpicPicture(equipment->Rarity)) {
      id = "Epic_" + item.Name();
    } else {
      id = item.Name();
    }
    std::string sprite;
    if (atlas.TryGetSpriteById(id, sprite)) return sprite;
  }
  return ItemSpriteOf(item.Name(), atlas);
}

std::string GetBackgroundItem(const Item& item, Atlas& atlas) {
  const EquipmentData* equipment = EquipmentDefinitionOf(item);
  return equipment ? GetBackgroundItem(equipment->Rarity, atlas) : std::string();
}

std::string GetBackgroundItem(Rarity rarity, Atlas& atlas) {
  return ItemSpriteOf(std::string(TW::RH::Common::EnumToString(rarity)), atlas);
}

std::string GetBackgroundItemOld(Rarity rarity, Atlas& atlas) {
  return GetBackgroundItem(rarity, atlas);
}

std::string GetFrameItem(const Item& item, Atlas& atlas) {
  const EquipmentData* equipment = EquipmentDefinitionOf(item);
  return equipment ? GetFrameItem(equipment->Rarity, atlas) : std::string();
}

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

std::string GetFrameItem(Rarity rarity, Atlas& atlas) {
  return ItemSpriteOf(FrameIdOf(rarity), atlas);
}

std::string GetBadgeItem(const Item&, Atlas&) {
  return {};
}

std::string GetBackgroundCurrency(Atlas& atlas) { return ItemSpriteOf("Default_Back", atlas); }
std::string GetBackgroundEnergy(Atlas& atlas) { return ItemSpriteOf("Default_Back", atlas); }
std::string GetBackgroundFreeResurrection(Atlas& atlas) { return ItemSpriteOf("Default_Back", atlas); }
std::string GetBackgroundChestKey(Atlas& atlas) { return ItemSpriteOf("Default_Back", atlas); }
std::string GetFrameCurrency(Atlas& atlas) { return ItemSpriteOf("Frame_Simple", atlas); }
std::string GetFrameEnergy(Atlas& atlas) { return ItemSpriteOf("Frame_Simple", atlas); }
std::string GetFrameFreeResurrection(Atlas& atlas) { return ItemSpriteOf("Frame_Simple", atlas); }
std::string GetFrameChestKey(Atlas& atlas) { return ItemSpriteOf("Frame_Simple", atlas); }
std::string GetBackgroundPremiumChestKey(Atlas& atlas) { return ItemSpriteOf("Epic", atlas); }
std::string GetFramePremiumChestKey(Atlas& atlas) { return ItemSpriteOf("Frame_Legendary", atlas); }
std::string GetIconSoftCurrency(Atlas& atlas) { return ItemSpriteOf("Soft", atlas); }
std::string GetIconSoftCurrencyBig(Atlas& atlas) { return ItemSpriteOf("Soft_Big", atlas); }
std::string GetIconHardCurrency(Atlas& atlas) { return ItemSpriteOf("Hard", atlas); }
std::string GetIconAmethystCurrency(Atlas& atlas) { return ItemSpriteOf("amethyst_name", atlas); }
std::string GetIconFestivalCurrency(Atlas& atlas) { return ItemSpriteOf("Festival_currency", atlas); }
std::string GetIconRecurringEventsCurrency(Atlas& atlas) { return ItemSpriteOf("RecurringEvent_currency", atlas); }
std::string GetIconHomewardBoneCurrency(Atlas& atlas) { return ItemSpriteOf("HomewardBone_currency", atlas); }
std::string GetIconBloodEssenceCurrency(Atlas& atlas) { return ItemSpriteOf("BloodEssence_currency", atlas); }
std::string GetIconHeroProgressCurrency(Atlas& atlas) { return ItemSpriteOf("HeroProgress", atlas); }
std::string GetIconExperience(Atlas& atlas) { return ItemSpriteOf("Exp", atlas); }
std::string GetIconEnergy(Atlas& atlas) { return ItemSpriteOf("energy", atlas); }
std::string GetIconFreeResurrection(Atlas& atlas) { return ItemSpriteOf("free_resurrection", atlas); }

std::string GetIconChestKey(CoreLogic::Shop::ChestKeyType type, Atlas& atlas) {
  return ItemSpriteOf(std::string(TW::RH::Common::EnumToString(type)), atlas);
}

std::string GetIconRandomItem(const CoreLogic::Items::IRandomItemData& data, Atlas& atlas) {
  return ItemSpriteOf(data.Icon(), atlas);
}

std::string GetBackgroundRandomItem(const CoreLogic::Items::IRandomItemData& data, Atlas& atlas) {
  return ItemSpriteOf(data.Background(), atlas);
}

std::string GetFrameRandomItem(const CoreLogic::Items::IRandomItemData& data, Atlas& atlas) {
  return ItemSpriteOf(data.Frame(), atlas);
}

std::string GetIconHero(const std::string& heroId, Atlas& atlas) {
  return ItemSpriteOf(heroId, atlas);
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::ItemSlotExtensions
