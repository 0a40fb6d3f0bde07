// Records of the achievements window.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Events/IEvent.h"

namespace TW::RH::ScenicLogic::Battle {

// An achievement's reward was taken: its description as shown and its required amount.
struct AchieveCompletedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string AchieveName;
  int64_t Level = 0;

  bool operator==(const AchieveCompletedEvent&) const = default;
};

}  // namespace TW::RH::ScenicLogic::Battle
