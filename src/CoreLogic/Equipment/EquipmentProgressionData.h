// A row of the equipment progression table: what reaching one level costs. The rows are shared by
// every kind and rarity of equipment.
#pragma once

#include <cstdint>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::Equipment {

struct EquipmentProgressionData {
  // The level reached.
  int32_t Level = 0;
  // Soft currency paid to reach it.
  int32_t SoftPrice = 0;
  // Scrolls of the item's kind paid to reach it.
  int32_t ScrollPrice = 0;

  // Keys: CoreLogic/Equipment/EquipmentFields.cpp
  static const Json::Fields<EquipmentProgressionData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Equipment
