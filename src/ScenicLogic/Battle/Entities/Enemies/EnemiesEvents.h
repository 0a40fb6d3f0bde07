// Records of the enemies in battle.
#pragma once

#include "Common/Events/IEvent.h"
#include "CoreLogic/BattleLogic/HitType.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

class EnemyController;

// An enemy took damage. The controller is only valid during delivery: its view goes back to a pool later.
struct EnemyReceivedDamageEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  EnemyController* Controller = nullptr;
  // The hit's damage as applied to the health.
  float Damage = 0.0f;
  // The part of it that came off the health.
  float RealDamage = 0.0f;
  TW::RH::CoreLogic::BattleLogic::HitType HitType{};

  bool operator==(const EnemyReceivedDamageEvent&) const = default;
};

// The enemies manager is ready; spawn points register with it.
struct EnemyMetaControllerInitialized {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const EnemyMetaControllerInitialized&) const = default;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
