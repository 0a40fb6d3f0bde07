// A listener of the battle pause flag.
#pragma once

namespace TW::RH::CoreLogic::TimeManagement {

class IPausable {
 public:
  virtual ~IPausable() = default;
  virtual void PauseStateChanged(bool paused) = 0;
};

}  // namespace TW::RH::CoreLogic::TimeManagement
