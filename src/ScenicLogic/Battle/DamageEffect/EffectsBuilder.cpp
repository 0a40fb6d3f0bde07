#include "ScenicLogic/Battle/DamageEffect/EffectsBuilder.h"

#include "ScenicLogic/Battle/DamageEffect/ArmorEpicEffects.h"
#include "ScenicLogic/Battle/DamageEffect/CharacteristicMultiplierEffects.h"
#include "ScenicLogic/Battle/DamageEffect/DeathExplosionEffects.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

void RegisterDamageEffects() {
  // One line per class.
  // clang-format off
  EffectsBuilder::Initialize({EffectsBuilder::MakeModule<
      SlowProjectileEffect,
      AttackSpeedOnStartEffect,
      DeathBombEffect,
      ItemRedCloakArmorEpicEffect,
      ItemSecondArmorEpicEffect,
      ItemThirdArmorEpicEffect,
      ItemFourthArmorEpicEffect>()});
  // clang-format on
}

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
