// Records of the player's account.
#pragma once

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::Account::Events {

// The rules layer has started; raised once per run.
struct GameStartedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const GameStartedEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::Account::Events
