// Builds the damage effect of an applied active effect from the effect's kind. `RegisterDamageEffects`
// fills it from the one list of effect classes in EffectsBuilder.cpp; the application root calls it once
// at start-up, before the rules tick starts. A new effect class appends its line there.
#pragma once

#include "CoreLogic/InstancesBuilder.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffect.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

// `CreateInstance` throws std::out_of_range for a kind without a class (Empty, PassivePoison, Blood).
using EffectsBuilder = CoreLogic::InstancesBuilder<ActiveEffectKind, DamageEffect, DamageEffectData>;

// Registers one prototype per class of the list; running it again changes nothing.
void RegisterDamageEffects();

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
