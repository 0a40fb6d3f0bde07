// The kinds of hits a battle character can take.
#pragma once

#include <cstdint>

namespace TW::RH::CoreLogic::BattleLogic {

enum class HitType : int32_t {
  None = -1,
  Normal = 0,
  Crit = 1,
  Headshot = 2,
  Poison = 3,
  Fire = 4,
  Bolt = 5,
  Miss = 6,
  HolyTouch = 7,
  NormalReturning = 8,
  Collision = 9,
  Ability = 10,
  Ice = 11,
};

}  // namespace TW::RH::CoreLogic::BattleLogic
