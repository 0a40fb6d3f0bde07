// Records of the linear quest line and the simulated arena that the rules layer owns at its root.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic {

// The claimed quest's zero-based index in the linear quest list.
struct LinearQuestCompletedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int32_t Number = 0;

  bool operator==(const LinearQuestCompletedEvent&) const = default;
};

// An arena fight ended; `AssetName` names the bot's fake player.
struct ArenaFightEndedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  bool HasPlayerWin = false;
  std::string AssetName;

  bool operator==(const ArenaFightEndedEvent&) const = default;
};

// The rating requirement whose reward was taken.
struct ArenaRewardReceivedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int32_t RatingOfReward = 0;

  bool operator==(const ArenaRewardReceivedEvent&) const = default;
};

// The player's rating and zero-based place in the leaderboard (0 is the top).
struct ArenaLeaderboardStatusEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int32_t Rating = 0;
  int32_t LeaderboardPlace = 0;

  bool operator==(const ArenaLeaderboardStatusEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic
