// The mercenaries whose gathered online amount grew in the last collect step.
#pragma once

#include <string>
#include <vector>

#include "Common/Events/IEvent.h"

namespace TW::RH {

struct MercenariesChangedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::vector<std::string> MercenariesId;

  bool operator==(const MercenariesChangedEvent&) const = default;
};

}  // namespace TW::RH
