// An enemy's resistances and weaknesses, and the hero's equipment that matched one of them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace TW::RH::CoreLogic::ResistSystem {

// Resist id to fraction, kept in the order the data lists them so reports come out in a fixed order.
using ResistTable = std::vector<std::pair<std::string, float>>;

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
