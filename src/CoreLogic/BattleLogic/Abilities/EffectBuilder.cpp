/*
 * Ties each effect class to the kind its rows name, through one list handed to the builder, which
 * must be filled before the first effect is built.
 */
#include "CoreLogic/BattleLogic/Abilities/EffectBuilder.h"

#include "CoreLogic/BattleLogic/Abilities/DamageEffects.h"
#include "CoreLogic/BattleLogic/Abilities/FrameworkEffects.h"
#include "CoreLogic/BattleLogic/Abilities/HealthEffects.h"
#include "CoreLogic/BattleLogic/Abilities/WeaponEffects.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

// A class left out of the list still compiles; the gap shows only when a row of its kind is built
// and CreateInstance throws. Each entry needs both a parameterless constructor and one taking its
// row.
void RegisterEffects() {
  // One line per kind.
  // clang-format off
  EffectBuilder::Initialize({EffectBuilder::MakeModule<
      AddDamageEffect,
      AddAttackSpeedEffect,
      ActiveEffectAbility,
      TaroCardBuffEffect,
      HealEffect,
      HpBoostHealEffect,
      StrongHeartEffect,
      IncreaseMaxHp,
      DecreaseMaxHp,
      CritMaster,
      Headshot,
      ExtraLifeEffect,
      RageEffect,
      SmartEffect,
      VampireEffect,
      BouncyWall,
      FrontArrow,
      Multishot,
      Ricochet,
      PiercingShot,
      DiagonalArrows,
      SideArrows,
      RearArrows,
      WeaponActiveEffect,
      InstantEffectApplier,
      IgnoreEnvironmentEffect,
      HpDecreaseEffect,
      DamageOnReturn,
      HeadshotAtDeath,
      DodgeMaster,
      ShotgunShot>()});
  // clang-format on
}

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
