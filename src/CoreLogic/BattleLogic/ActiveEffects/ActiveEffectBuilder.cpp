/*
 * Ties the kind stored in a definitions row to the class that models it. The single function hands
 * the builder one module with a prototype of each listed class, and the builder later asks the
 * matching prototype for a new effect.
 */
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectBuilder.h"

#include "CoreLogic/BattleLogic/ActiveEffects/StateEffects.h"
#include "CoreLogic/BattleLogic/ActiveEffects/StrikeEffects.h"
#include "CoreLogic/BattleLogic/ActiveEffects/TimedDamageEffects.h"

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {

// Must run before ActiveEffectsManager::GetEffect is called, since that builds through this table.
void RegisterActiveEffects() {
  // One line per kind.
  // clang-format off
  ActiveEffectBuilder::Initialize({ActiveEffectBuilder::MakeModule<
      FireEffect,
      PoisonEffect,
      BoltEffect,
      IceEffect,
      DefenceEffect,
      DeathBomb,
      DeathNova,
      HolyTouch,
      DefenceSingleEffect,
      ChillBlast,
      SummonShadowClone,
      SlowProjectile,
      SummonOneEyeBat,
      AttackSpeedOnStart,
      PassiveFreezeEffect,
      PassiveBoltEffect,
      PassiveFireEffect,
      ItemRedCloakArmorEpic,
      ItemSecondArmorEpic,
      ItemThirdArmorEpic,
      ItemFourthArmorEpic>()});
  // clang-format on
}

}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects
