// Records of the hero's pets.
#pragma once

#include "Common/Events/IEvent.h"

namespace TW::RH::ScenicLogic::Battle::Player::Events {

// Show or hide the pets in the inventory's character view.
struct SetPetVisibilityEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  bool IsVisible = false;

  bool operator==(const SetPetVisibilityEvent&) const = default;
};

}  // namespace TW::RH::ScenicLogic::Battle::Player::Events
