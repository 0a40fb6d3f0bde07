// A saved state could not be read or written. The state providers raise it as their nested
// `SaveDeserializationErrorEvent` (an alias of this record).
#pragma once

#include <string>

#include "Common/Events/IEvent.h"

namespace TW::RH::ScenicLogic::Loader {

struct SaveDeserializationErrorEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  // What failed, with the state type's name and the error's message where there is one.
  std::string Message;

  bool operator==(const SaveDeserializationErrorEvent&) const = default;
};

}  // namespace TW::RH::ScenicLogic::Loader
