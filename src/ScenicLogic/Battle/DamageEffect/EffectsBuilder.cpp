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

void RegisterDamageEffects() {
  // One line per class.
  // clang-format off
  EffectsBuilder::Initialize({EffectsBuilder::MakeModule<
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
      HolyTouchEffect>()});
  // clang-format on
}

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
