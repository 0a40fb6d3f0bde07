// What the rewards need of the energy manager.
#pragma once

#include <cstdint>

namespace TW::RH::CoreLogic::Energy {

class IEnergyManager {
 public:
  virtual ~IEnergyManager() = default;
  // Credits energy from a reward; called also with 0.
  virtual void AddEnergy(int32_t amount) = 0;
};

}  // namespace TW::RH::CoreLogic::Energy
