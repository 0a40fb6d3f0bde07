// An enemy's resistances and weaknesses, and the hero's equipment that matched one of them.
#pragma once

#include <string>
#include <vector>

#include "Common/OrderedMap.h"

namespace TW::RH::CoreLogic::ResistSystem {

// Resist id to fraction, in the order the data lists them, so that reports come out in a fixed order.
using ResistTable = OrderedMap<std::string, float>;

struct MobsResistsParams {
  ResistTable Resistance;
  ResistTable Weakness;

  bool operator==(const MobsResistsParams&) const = default;
};

struct ResistWeaponMatchParams {
  std::string ResistId;
  std::vector<std::string> MatchedEquipment;

  bool operator==(const ResistWeaponMatchParams&) const = default;
};

}  // namespace TW::RH::CoreLogic::ResistSystem
