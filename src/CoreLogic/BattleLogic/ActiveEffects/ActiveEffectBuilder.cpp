#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectBuilder.h"

#include "CoreLogic/BattleLogic/ActiveEffects/TimedDamageEffects.h"

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {

void RegisterActiveEffects() {
  // One line per kind.
  // clang-format off
  ActiveEffectBuilder::Initialize({ActiveEffectBuilder::MakeModule<
      FireEffect,
      PoisonEffect>()});
  // clang-format on
}

}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects
