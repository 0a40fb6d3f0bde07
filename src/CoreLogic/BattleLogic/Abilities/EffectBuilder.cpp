#include "CoreLogic/BattleLogic/Abilities/EffectBuilder.h"

#include "CoreLogic/BattleLogic/Abilities/FrameworkEffects.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

void RegisterEffects() {
  // One line per kind.
  // clang-format off
  EffectBuilder::Initialize({EffectBuilder::MakeModule<
      AddDamageEffect,
      AddAttackSpeedEffect,
      ActiveEffectAbility,
      TaroCardBuffEffect>()});
  // clang-format on
}

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
