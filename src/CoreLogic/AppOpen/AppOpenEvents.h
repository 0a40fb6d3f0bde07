// Records of the app-open advertisement.
#pragma once

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::AppOpen {

// An app-open advertisement is being shown.
struct ShowAppOpenEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const ShowAppOpenEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::AppOpen
