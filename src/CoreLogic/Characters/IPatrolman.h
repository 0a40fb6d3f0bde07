// Marks an attacker that is a mercenary guard: enemies it kills give no loot.
#pragma once

namespace TW::RH::CoreLogic::Characters {

class IPatrolman {
 public:
  virtual ~IPatrolman() = default;
};

}  // namespace TW::RH::CoreLogic::Characters
