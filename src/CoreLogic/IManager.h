// Marks a class the rules container registers and builds as a manager.
#pragma once

namespace TW::RH::CoreLogic {

class IManager {
 public:
  virtual ~IManager() = default;
};

}  // namespace TW::RH::CoreLogic
