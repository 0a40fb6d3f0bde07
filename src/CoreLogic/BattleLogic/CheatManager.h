// The battle session's debug switches; every switch is off until the debug panel turns it on.
#pragma once

#include <cstdint>
#include <string>

namespace TW::RH::CoreLogic::BattleLogic {

struct CheatManager {
  // Written by the debug panel's chapter request; the run is still built from the chosen chapter alone.
  bool IsUseCheat = false;
  int32_t Stage = 0;
  std::string LevelName;
  // The hero's health ignores every hit.
  bool IsImmortal = false;
  // Every full projectile that hits an enemy deals the largest float.
  bool IsMaxDamage = false;
};

}  // namespace TW::RH::CoreLogic::BattleLogic
