// Records of the daily login rewards.
#pragma once

#include <cstdint>

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::DailyRewards::Events {

// A login reward day is available (or a rewards window is being prepared).
struct DailyRewardsNewDayEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const DailyRewardsNewDayEvent&) const = default;
};

// A day's reward was taken: the track's number of days and the one-based day.
struct DailyRewardReceivedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int32_t DayCount = 0;
  int32_t DayNumber = 0;

  bool operator==(const DailyRewardReceivedEvent&) const = default;
};

// The starting track is over; the regular track takes over.
struct DailyRewardsOpenRegularEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const DailyRewardsOpenRegularEvent&) const = default;
};

// The regular track returned to its first day.
struct DailyRewardsResetEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const DailyRewardsResetEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::DailyRewards::Events
