// A run of the mob-wave arena starts (`Running`) or ends, by leaving or by the hero's death: raised once
// each way by MobsWaveController, when the hero is taken to the arena and when the run is over.
#pragma once

#include "Common/Events/IEvent.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave {

struct MobsWaveRunEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  bool Running = false;

  bool operator==(const MobsWaveRunEvent&) const = default;
};

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave
