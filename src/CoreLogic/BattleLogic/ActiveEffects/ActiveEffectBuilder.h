// Builds the active effect of a row from the row's kind. `RegisterActiveEffects` fills it once at
// start-up from the one list of kinds in ActiveEffectBuilder.cpp; a new kind adds its class there.
#pragma once

#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffect.h"
#include "CoreLogic/InstancesBuilder.h"

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {

using ActiveEffectBuilder = InstancesBuilder<ActiveEffectKind, ActiveEffect, ActiveEffectData>;

// Registers one prototype per kind of the list; running it again changes nothing.
void RegisterActiveEffects();

}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects
