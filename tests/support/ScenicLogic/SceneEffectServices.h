// The services the installed scene hands the battle effects, as the game root hands them at start-up.
#pragma once

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffect.h"

namespace TW::RH::Tests {

// From the installed scene's provider; none before a scene is installed or after it is gone.
inline ScenicLogic::Battle::DamageEffect::DamageEffectServices SceneEffectServices() {
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  return provider ? ScenicLogic::Battle::DamageEffect::DamageEffectServices::From(*provider)
                  : ScenicLogic::Battle::DamageEffect::DamageEffectServices{};
}

}  // namespace TW::RH::Tests
