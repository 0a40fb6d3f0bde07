// The hero's values saved inside the battle session record: health, lives and the bonuses that
// abilities change during the session, so that they survive a restart.
#pragma once

#include <cstdint>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::BattleLogic {

struct PlayerState {
  int32_t LifesCount = 0;
  float Health = 0.0f;
  bool IsRising = false;
  // Read through the hero's health characteristic, which never reports less than 1.
  float HealthBonus = 0.0f;
  float HeathRegeneration = 0.0f;
  float DamageReduce = 0.0f;
  // Read through the hero's damage characteristic, which never reports less than 1.
  float DamageBonus = 0.0f;
  float HeadShotChance = 0.0f;
  float MoveSpeed = 0.0f;

  bool operator==(const PlayerState&) const = default;

  // Keys: CoreLogic/BattleLogic/BattleLogicFields.cpp
  static const Json::Fields<PlayerState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::BattleLogic
