// Records of the flying-currency animations of the upper panel. Positions are in the interface's screen
// space.
#pragma once

#include "Common/Events/IEvent.h"
#include "Common/Math/Vector.h"

namespace TW::RH::ScenicLogic::UI::Events {

// Soft currency flies to the upper panel from a position.
struct Currency_AddSoftAnimationEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  Vector3 Position{0.0f};

  bool operator==(const Currency_AddSoftAnimationEvent&) const = default;
};

// Hard currency flies to the upper panel from a position.
struct Currency_AddHardAnimationEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  Vector3 Position{0.0f};

  bool operator==(const Currency_AddHardAnimationEvent&) const = default;
};

}  // namespace TW::RH::ScenicLogic::UI::Events
