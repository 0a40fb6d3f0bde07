// Records of the battle characters.
#pragma once

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::Characters {

// The hero's characteristics must be taken anew from equipment and hero.
struct ReloadCharacterEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const ReloadCharacterEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::Characters
