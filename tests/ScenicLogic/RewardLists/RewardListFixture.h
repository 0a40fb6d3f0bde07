// Shared pieces of the item-slot and reward-list tests: items made in code, and an icon table that holds
// a sprite "S:<id>" for each id it is given.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Items/MaterialData.h"
#include "CoreLogic/Items/RandomItemsData.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"

namespace TW::RH::Tests::RewardLists {

namespace Equip = TW::RH::CoreLogic::Equipment;
namespace Items = TW::RH::CoreLogic::Items;

// The id and description are built from `name`: "sword" gives "sword_id" and "sword_description".
// The icon is found by the bare name, so a test that wants a picture adds "sword" to its table,
// not "sword_id".
inline std::shared_ptr<Equip::EquipmentData> MakeEquipment(const std::string& name, Equip::EquipmentType type,
                                                           Equip::Rarity rarity = Equip::Rarity::Common) {
  auto item = std::make_shared<Equip::EquipmentData>();
  item->id_ = name + "_id";
  item->name_ = name;
  item->description_ = name + "_description";
  item->kind_ = type;
  item->Rarity = rarity;
  return item;
}

// Looked up by bare name like equipment. `target` matters to the tile order: materials for weapons
// are listed before those for rings.
inline std::shared_ptr<Items::MaterialData> MakeMaterial(
    const std::string& name, Equip::EquipmentType target = Equip::EquipmentType::Weapon) {
  auto material = std::make_shared<Items::MaterialData>(name, name + "_description");
  material->id_ = name + "_id";
  material->Target = target;
  return material;
}

// Sets three separate sprite ids, so a test can supply the icon alone and leave out ground and
// frame: "R1" looks for "R1_icon", "R1_back" and "R1_frame".
inline std::shared_ptr<Items::RandomItemsData> MakeRandomItem(const std::string& id) {
  auto random = std::make_shared<Items::RandomItemsData>();
  random->id_ = id;
  random->icon_ = id + "_icon";
  random->background_ = id + "_back";
  random->frame_ = id + "_frame";
  return random;
}

// The "S:" prefix lets a test read from an image which id was looked up. An id that isn't listed
// leaves the tile's image without a sprite. Each call builds a new table, so a test can push more
// entries into its own without changing another's.
inline std::shared_ptr<ScenicLogic::GameResources::AtlasSpritesResource> Holding(
    std::initializer_list<std::string> ids) {
  auto atlas = std::make_shared<ScenicLogic::GameResources::AtlasSpritesResource>();
  for (const std::string& id : ids) atlas->spriteContainer.push_back({id, "S:" + id});
  return atlas;
}

// Every fixed prize picture, the rarity grounds and frames.
inline std::shared_ptr<ScenicLogic::GameResources::AtlasSpritesResource> PrizeAtlas() {
  // These strings must match the ids the panels ask for, or the tile's icon comes out as "".
  // Pictures of heroes, equipment and materials are left out, so tests that need them add them.
  return Holding({"Default_Back",
                  "Frame_Simple",
                  "Frame_Epic",
                  "Frame_EnchantedEpic",
                  "Frame_Legendary",
                  "Frame_EnchantedLegendary",
                  "Common",
                  "Uncommon",
                  "Rare",
                  "Epic",
                  "EnchantedEpic",
                  "Legendary",
                  "EnchantedLegendary",
                  "Soft",
                  "Soft_Big",
                  "Hard",
                  "amethyst_name",
                  "Festival_currency",
                  "RecurringEvent_currency",
                  "HomewardBone_currency",
                  "BloodEssence_currency",
                  "HeroProgress",
                  "Exp",
                  "energy",
                  "free_resurrection",
                  "None",
                  "Old",
                  "Rich",
                  "Cube",
                  "Pyramid",
                  "Resist",
                  "Noble",
                  "taro_card"});
}

}  // namespace TW::RH::Tests::RewardLists
