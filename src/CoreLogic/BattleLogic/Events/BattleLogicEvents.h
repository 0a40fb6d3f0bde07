// Records of the battle session: its start, the hero's death and kills of enemies.
#pragma once

#include <string>
#include <utility>

#include "Common/Events/IEvent.h"
#include "CoreLogic/Chapters/ChapterKind.h"

namespace TW::RH::CoreLogic::BattleLogic::Events {

// A new battle session has been set up.
struct BattleStartedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string ChapterId;
  Chapters::ChapterKind Mode{};

  bool operator==(const BattleStartedEvent&) const = default;
};

// The hero died; names the enemy, hazard or other source of the killing hit.
struct PlayerDeath {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string EnemyId;

  bool operator==(const PlayerDeath&) const = default;
};

// An enemy died. `Name` is the enemy's id.
struct MonsterKilledEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  bool IsBoss = false;
  std::string Name;
  // The enemy's data asks for a kill report.
  bool RegisterAnalyticsEvent = false;

  MonsterKilledEvent() = default;
  MonsterKilledEvent(std::string name, bool isBoss, bool registerAnalyticsEvent)
      : IsBoss(isBoss), Name(std::move(name)), RegisterAnalyticsEvent(registerAnalyticsEvent) {}

  bool operator==(const MonsterKilledEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Events
