// A row of the equipment progression table: what reaching one level costs. The rows are shared by
// every kind and rarity of equipment.
#pragma once

#include <cstdint>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Equipment {

struct EquipmentProgressionData {
  // The level reached.
  int32_t Level = 0;
  // Soft currency paid to reach it.
  int32_t SoftPrice = 0;
  // Scrolls of the item's kind paid to reach it.
  int32_t ScrollPrice = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using P = EquipmentProgressionData;
    static const auto fields = MakeFields<P>(Field("level", &P::Level), Field("soft_price", &P::SoftPrice),
                                             Field("scroll_price", &P::ScrollPrice));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Equipment
