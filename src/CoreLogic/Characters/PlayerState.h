// The hero's saved values in the battle session, read and written by his characteristics so that what
// abilities did to them survives a restart.
#pragma once

#include <cstdint>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Characters {

struct PlayerState {
  int32_t LifesCount = 0;
  float Health = 0.0f;
  // The hero died and is rising again.
  bool IsRising = false;
  // Multiplies the maximum health; read as at least 1.
  float HealthBonus = 0.0f;
  // Health regained per second.
  float HeathRegeneration = 0.0f;
  // Taken off each hit on the hero.
  float DamageReduce = 0.0f;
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

}  // namespace TW::RH::CoreLogic::Characters
