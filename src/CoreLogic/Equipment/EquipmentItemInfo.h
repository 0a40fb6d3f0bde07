// One equipment item of the inventory: its definition and its saved state, both shared with the
// inventory (never copies).
#pragma once

namespace TW::RH::CoreLogic::Equipment {

struct EquipmentData;
struct EquipmentState;

struct EquipmentItemInfo {
  const EquipmentData* Data = nullptr;
  EquipmentState* State = nullptr;

  bool operator==(const EquipmentItemInfo&) const = default;
};

}  // namespace TW::RH::CoreLogic::Equipment
