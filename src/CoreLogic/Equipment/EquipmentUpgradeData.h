// A row of the equipment upgrade table: for one kind and rarity, the key-stat gain per level and the
// highest level.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "CoreLogic/Equipment/EquipmentType.h"
#include "CoreLogic/Equipment/Rarity.h"

namespace TW::RH::CoreLogic::Equipment {

struct EquipmentUpgradeData {
  EquipmentType Kind = EquipmentType::Weapon;
  Equipment::Rarity Rarity = Equipment::Rarity::Common;
  // Key-stat gain per level above 1.
  float LevelBonus = 0.0f;
  int32_t MaxLevel = 1;

  // Keys: CoreLogic/Equipment/EquipmentFields.cpp
  static const Json::Fields<EquipmentUpgradeData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Equipment
