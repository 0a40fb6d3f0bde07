// Records of the enemy spawn points.
#pragma once

#include <chrono>

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::SpawnSystem {

// A respawn countdown started over a spawn point: when its enemy comes back, on the local clock.
struct EnemyRespawnTimerEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::chrono::local_time<std::chrono::milliseconds> RespawnTime{};

  bool operator==(const EnemyRespawnTimerEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::SpawnSystem
