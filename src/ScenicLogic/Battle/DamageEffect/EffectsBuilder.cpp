/*
 * Holds the list of damage-effect classes and registers a prototype factory for each with the
 * effects builder. Each factory default-constructs its class and gives the prototype the services.
 */
#include "ScenicLogic/Battle/DamageEffect/EffectsBuilder.h"

#include "ScenicLogic/Battle/DamageEffect/ArmorEpicEffects.h"
#include "ScenicLogic/Battle/DamageEffect/ChainLightningEffects.h"
#include "ScenicLogic/Battle/DamageEffect/CharacteristicMultiplierEffects.h"
#include "ScenicLogic/Battle/DamageEffect/DeathExplosionEffects.h"
#include "ScenicLogic/Battle/DamageEffect/FreezeEffects.h"
#include "ScenicLogic/Battle/DamageEffect/HolyTouchEffect.h"
#include "ScenicLogic/Battle/DamageEffect/PeriodicDamageEffects.h"
#include "ScenicLogic/Battle/DamageEffect/ShieldEffects.h"
#include "ScenicLogic/Battle/DamageEffect/SummonEffects.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

// The factories capture `services` by value, so the argument need not outlive this call. A listed
// class must derive from `DamageEffect` and have a default constructor. A kind whose class is not
// listed has no prototype, and asking for it throws.
void RegisterDamageEffects(const DamageEffectServices& services) {
  // One line per class.
  // clang-format off
  EffectsBuilder::Initialize({EffectPrototypes::Of<
      Blaze,
      Freeze,
      Poison,
      PassiveFire,
      Defence,
      DefenceSingle,
      PassiveFreeze,
      ChillBlastEffect,
      Bolt,
      PassiveBolt,
      SummonOneEyeBatEffect,
      SummonShadowCloneEffect,
      SlowProjectileEffect,
      AttackSpeedOnStartEffect,
      DeathBombEffect,
      ItemRedCloakArmorEpicEffect,
      ItemSecondArmorEpicEffect,
      ItemThirdArmorEpicEffect,
      ItemFourthArmorEpicEffect,
      DeathNovaEffect,
      HolyTouchEffect>(services)});
  // clang-format on
}

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
