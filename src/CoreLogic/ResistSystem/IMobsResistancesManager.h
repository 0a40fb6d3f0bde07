// What the enemy factory needs of the tag resistances: the resistances and weaknesses a monster's tags
// give it. The tag resistance manager implements it.
#pragma once

#include <string>
#include <vector>

#include "CoreLogic/ResistSystem/MobsResistsParams.h"

namespace TW::RH::CoreLogic::ResistSystem {

class IMobsResistancesManager {
 public:
  virtual ~IMobsResistancesManager() = default;
  // The merged resistances and weaknesses of the tags, in order.
  [[nodiscard]] virtual MobsResistsParams GetResistances(const std::vector<std::string>& tags) = 0;
};

}  // namespace TW::RH::CoreLogic::ResistSystem
