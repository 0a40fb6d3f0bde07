// Tells when an enemy dies (the enemy factory implements it); the hero's vampirism heals on it.
#pragma once

#include "Common/Signal.h"

namespace TW::RH::CoreLogic::Characteristics {

class IDeathInfoProvider {
 public:
  virtual ~IDeathInfoProvider() = default;
  // Raised when an enemy that does not divide dies.
  [[nodiscard]] virtual Signal<>& Died() = 0;
};

}  // namespace TW::RH::CoreLogic::Characteristics
