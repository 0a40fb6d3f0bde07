// Records of counted play time, reported in whole minutes.
#pragma once

#include <cstdint>

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::TimeManagement::Events {

struct LifetimeEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  // Play time over all runs.
  int64_t Minutes = 0;
  // Minutes counted in this run.
  int64_t SessionDurationMinutes = 0;

  bool operator==(const LifetimeEvent&) const = default;
};

// Time played in arena battles over all runs.
struct ArenaLifetimeEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int64_t Minutes = 0;

  bool operator==(const ArenaLifetimeEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::TimeManagement::Events
