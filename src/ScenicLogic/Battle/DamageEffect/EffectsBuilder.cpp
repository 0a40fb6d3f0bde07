#include "ScenicLogic/Battle/DamageEffect/EffectsBuilder.h"

#include "ScenicLogic/Battle/DamageEffect/CharacteristicMultiplierEffects.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

void RegisterDamageEffects() {
  // One line per class.
  // clang-format off
  EffectsBuilder::Initialize({EffectsBuilder::MakeModule<
      SlowProjectileEffect,
      AttackSpeedOnStartEffect>()});
  // clang-format on
}

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
