// A service with a set-up step, run once by the rules container in set-up order.
#pragma once

namespace TW::RH::CoreLogic {

class ISetup {
 public:
  virtual ~ISetup() = default;
  virtual void Setup() = 0;
};

}  // namespace TW::RH::CoreLogic
