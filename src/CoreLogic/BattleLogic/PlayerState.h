// The hero's values saved inside the battle session record: health, lives and the bonuses that
// abilities change during the session, so that they survive a restart.
#pragma once

#include <cstdint>

#include "Common/Json/JsonFields.h"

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

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = PlayerState;
    static const auto fields = MakeFields<S>(
        Field("LifesCount", &S::LifesCount), Field("Health", &S::Health), Field("IsRising", &S::IsRising),
        Field("HealthBonus", &S::HealthBonus), Field("HeathRegeneration", &S::HeathRegeneration),
        Field("DamageReduce", &S::DamageReduce), Field("DamageBonus", &S::DamageBonus),
        Field("HeadShotChance", &S::HeadShotChance), Field("MoveSpeed", &S::MoveSpeed));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::BattleLogic
