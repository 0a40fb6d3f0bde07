// Records of the idle time reward.
#pragma once

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::Meta::TimeReward::Events {

// The idle time reward was taken.
struct TimeRewardTakenEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const TimeRewardTakenEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::Meta::TimeReward::Events
