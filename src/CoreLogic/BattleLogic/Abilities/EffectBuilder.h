// Builds the ability effect of an effect row from the row's kind. `RegisterEffects` fills it once at
// start-up from the one list of kinds in EffectBuilder.cpp; a new kind adds its class there.
#pragma once

#include "CoreLogic/BattleLogic/Abilities/Effect.h"
#include "CoreLogic/InstancesBuilder.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

// CreateInstance throws std::out_of_range for a kind without a class, and the row's parameter error for
// a missing parameter.
using EffectBuilder = InstancesBuilder<EffectKind, Effect, AbilityEffectData>;

// Registers one prototype per kind of the list; running it again changes nothing.
void RegisterEffects();

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
