// A view of one equipment entry of the inventory with its definition. Views share the entry: every
// view of one entry sees its changes.
#pragma once

#include <memory>

#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Equipment/EquipmentState.h"

namespace TW::RH::CoreLogic::Equipment {

struct EquipmentItemInfo {
  std::shared_ptr<const EquipmentData> Data;
  std::shared_ptr<EquipmentState> State;

  bool operator==(const EquipmentItemInfo&) const = default;
};

}  // namespace TW::RH::CoreLogic::Equipment
