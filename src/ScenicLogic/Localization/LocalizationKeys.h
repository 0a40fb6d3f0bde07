// Localisation keys that code builds from game values.
#pragma once

#include <string_view>

#include "CoreLogic/Equipment/Rarity.h"
#include "CoreLogic/Stats/Stat.h"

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

// The key of a stat's name; several stats share one (a stat and its bonus). Empty for the stats that
// items never show (regeneration, move speed, quest, card) and for any other value.
[[nodiscard]] constexpr std::string_view StatKey(CoreLogic::Stats::Stat stat) {
  using S = CoreLogic::Stats::Stat;
  switch (stat) {
    case S::HP:
      return "Item_stat_hp";
    case S::DamageResistance:
      return "Item_stat_resis_damage";
    case S::CollisionResistance:
      return "Item_stat_resis_collis";
    case S::Dodge:
      return "Item_stat_dodge";
    case S::ProjectileResistance:
      return "Item_stat_resis_project";
    case S::HealingEffect:
      return "Item_stat_healing_heart";
    case S::AirbornDamage:
      return "Item_damage_airborne";
    case S::RangedDamage:
      return "Item_damage_ranged";
    case S::GroundDamage:
      return "Item_damage_ground";
    case S::MeleeDamage:
      return "Item_damage_melee";
    case S::AttackSpeedBonus:
      return "Item_stat_attack_speed";
    case S::HPBonus:
      return "Item_stat_hp";
    case S::CritChance:
      return "Hero_stat_crit_chance";
    case S::CritMultiplier:
      return "Item_stat_crit_multiplier";
    case S::Damage:
      return "Item_stat_attack";
    case S::DamageBonus:
      return "Item_stat_attack";
    case S::CrystalsBattle:
      return "Item_stat_crystals_battle";
    case S::PetDamage:
      return "Item_stat_pet_damage";
    case S::PetAttackSpeed:
      return "Item_stat_pet_attack_speed";
    case S::PetCritChance:
      return "Item_stat_pet_crit_chance";
    case S::PetLeaderDamage:
      return "Item_stat_pet_leader_damage";
    case S::AttackSpeed:
      return "Window_talents_speed_info_upgrade";
    case S::AirbornDamageBonus:
      return "Item_damage_airborne";
    case S::RangedDamageBonus:
      return "Item_damage_ranged";
    case S::GroundDamageBonus:
      return "Item_damage_ground";
    case S::MeleeDamageBonus:
      return "Item_damage_melee";
    case S::ProjectileResistanceBonus:
      return "Item_stat_resis_project";
    default:
      return {};
  }
}

}  // namespace TW::RH::ScenicLogic::Localization::LocalizationKeys::Meta::Inventory
