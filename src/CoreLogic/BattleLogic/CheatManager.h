// The battle session's debug switches; every switch is off until the debug panel turns it on.
#pragma once

namespace TW::RH::CoreLogic::BattleLogic {

struct CheatManager {
  bool IsUseCheat = false;
  // The hero's health ignores every hit.
  bool IsImmortal = false;
  // Every full projectile that hits an enemy deals the largest float.
  bool IsMaxDamage = false;
};

}  // namespace TW::RH::CoreLogic::BattleLogic
