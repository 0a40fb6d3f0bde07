// Builds the damage effect of an applied active effect from the effect's kind. `RegisterDamageEffects`
// fills it from the one list of effect classes in EffectsBuilder.cpp; the application root calls it once
// at start-up, before the rules tick starts, with the services the effects use. A new effect class
// appends its line there.
#pragma once

#include <memory>

#include "CoreLogic/InstancesBuilder.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffect.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

// `CreateInstance` throws std::out_of_range for a kind without a class (Empty, PassivePoison, Blood).
using EffectsBuilder = CoreLogic::InstancesBuilder<ActiveEffectKind, DamageEffect, DamageEffectData>;

// The builder's prototypes of some effect classes, each handing `services` to the effects it builds.
class EffectPrototypes {
 public:
  EffectPrototypes() = delete;

  template <class... Classes>
  [[nodiscard]] static EffectsBuilder::Module Of(const DamageEffectServices& services) {
    return EffectsBuilder::Module{EffectsBuilder::Factory([services] {
      std::shared_ptr<DamageEffect> prototype = std::make_shared<Classes>();
      prototype->services_ = services;
      return prototype;
    })...};
  }
};

// Registers one prototype per class of the list, served from `services`; running it again replaces
// them, so the effects built afterwards take the new services.
void RegisterDamageEffects(const DamageEffectServices& services);

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
