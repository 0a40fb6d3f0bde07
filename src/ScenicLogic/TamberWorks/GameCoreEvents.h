// Records of the application root.
#pragma once

#include "Common/Events/IEvent.h"

namespace TamberWorks {

// The application root has finished its post-initialisation; raised once per run.
struct GameCoreInitializedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const GameCoreInitializedEvent&) const = default;
};

}  // namespace TamberWorks
