// A row of the equipment upgrade table: for one kind and rarity, the key-stat gain per level and the
// highest level.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Equipment/EquipmentType.h"
#include "CoreLogic/Equipment/Rarity.h"

namespace TW::RH::CoreLogic::Equipment {

struct EquipmentUpgradeData {
  EquipmentType Kind = EquipmentType::Weapon;
  Equipment::Rarity Rarity = Equipment::Rarity::Common;
  // Key-stat gain per level above 1.
  float LevelBonus = 0.0f;
  int32_t MaxLevel = 1;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using TW::RH::Common::kEnumNames;
    using U = EquipmentUpgradeData;
    static const auto fields =
        MakeFields<U>(Field("type", &U::Kind, EnumByNumber<EquipmentType>()),
                      Field("rarity", &U::Rarity, EnumByNumber<Equipment::Rarity>()),
                      Field("level_bonus", &U::LevelBonus), Field("max_level", &U::MaxLevel));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Equipment
