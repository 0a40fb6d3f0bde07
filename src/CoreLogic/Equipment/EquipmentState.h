// One equipment entry of the inventory: its definition id, its own unique id, upgrade level and whether
// it occupies an equipment place.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/Fields.h"
#include "CoreLogic/Equipment/Rarity.h"

namespace TW::RH::CoreLogic::Equipment {

struct EquipmentState {
  bool IsEquiped = false;
  int32_t Level = 1;
  // The definition's rarity when the entry was made; written, not read back (the definition's counts).
  Equipment::Rarity Rarity = Equipment::Rarity::Common;
  bool IsNew = true;
  std::string ID;
  // 36-character hyphenated GUID text; names the entry everywhere else.
  std::string UniqueID;

  // Keys: CoreLogic/Equipment/EquipmentFields.cpp
  static const Json::Fields<EquipmentState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Equipment
