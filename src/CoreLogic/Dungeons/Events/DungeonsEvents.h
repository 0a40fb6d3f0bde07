// Records of dungeon runs.
#pragma once

#include <string>

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::Dungeons::Events {

struct StartDungeonBattleEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string DungeonId;

  bool operator==(const StartDungeonBattleEvent&) const = default;
};

struct CompleteDungeonBattleEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string DungeonId;

  bool operator==(const CompleteDungeonBattleEvent&) const = default;
};

// A run was lost; `Source` is what killed the hero.
struct FailDungeonBattleEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string DungeonId;
  std::string Source;

  bool operator==(const FailDungeonBattleEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::Dungeons::Events
