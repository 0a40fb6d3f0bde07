// Records of the battle interface's outside links.
#pragma once

#include <string>

#include "Common/Events/IEvent.h"

namespace TW::RH::ScenicLogic::Battle {

// A link button was clicked, just before its address is opened.
struct UrlRedirectedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Url;

  bool operator==(const UrlRedirectedEvent&) const = default;
};

}  // namespace TW::RH::ScenicLogic::Battle
