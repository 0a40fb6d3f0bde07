// Records of the stage loader that the presentation layer owns.
#pragma once

#include "Common/Events/IEvent.h"

namespace TW::RH::ScenicLogic {

// A stage has loaded; `GameLoaded` follows at once.
struct StageLoadedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const StageLoadedEvent&) const = default;
};

}  // namespace TW::RH::ScenicLogic
