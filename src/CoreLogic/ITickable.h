// A service ticked once per rendered frame with that frame's game time.
#pragma once

#include "CoreLogic/TimeManagement/Timestamp.h"

namespace TW::RH::CoreLogic {

class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick(TimeManagement::Timestamp now) = 0;
};

}  // namespace TW::RH::CoreLogic
