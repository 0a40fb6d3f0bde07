// Records of the hero's ultimate ability.
#pragma once

#include "Common/Events/IEvent.h"

namespace TW::RH::ScenicLogic::Battle::Abilities {

// The ultimate ability has started, its stat boosts applied.
struct StartUltimateAbility {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const StartUltimateAbility&) const = default;
};

// The ultimate ability has ended, its stat boosts removed.
struct StopUltimateAbility {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const StopUltimateAbility&) const = default;
};

}  // namespace TW::RH::ScenicLogic::Battle::Abilities
