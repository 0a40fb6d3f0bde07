// The loot objects of the battle made from the asset table: particles that fly to the hero (their id
// names the loot they stand for) and dropped equipment.
#pragma once

#include <string_view>

#include "ScenicLogic/LevelBuilder/BattleAssetItem.h"

namespace TW::RH::ScenicLogic::Battle::Loot {

class ParticleLootController final : public LevelBuilder::BattleAssetItem {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Loot.ParticleLootController";
  static constexpr std::string_view kTypeName = "ParticleLootController";
};

class EquipmentLootController final : public LevelBuilder::BattleAssetItem {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Loot.EquipmentLootController";
  static constexpr std::string_view kTypeName = "EquipmentLootController";
};

}  // namespace TW::RH::ScenicLogic::Battle::Loot
