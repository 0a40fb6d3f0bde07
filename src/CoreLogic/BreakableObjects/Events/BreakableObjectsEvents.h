// Records of the breakable objects of the world.
#pragma once

#include <string>

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::BreakableObjects::Events {

// An object was broken; names its kind (its loot container), not the spawner that placed it.
struct BreakableObjectDestroyedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string BreakableObjectId;

  bool operator==(const BreakableObjectDestroyedEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::BreakableObjects::Events
