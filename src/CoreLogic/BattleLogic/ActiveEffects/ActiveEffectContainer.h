// The damage-dealing object of an active ability, such as blades circling the hero: each enemy it touches
// takes a collision hit of its multiplier times the holder's damage, read at the moment of contact.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/Abilities/IMultipliedEffect.h"
#include "CoreLogic/BattleLogic/DamageInterfaces.h"
#include "CoreLogic/Characteristics/BaseProjectileDamageCharacteristic.h"

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {

enum class ActiveEffectContainerKind : int32_t { Circle = 0, Swords = 1 };

class ActiveEffectContainer : public ICollisionDamageApplier, public Abilities::MultiplierModifierList {
 public:
  // `damageCharacteristic` is the ability holder's and must not be null.
  ActiveEffectContainer(
      std::shared_ptr<const Characteristics::BaseProjectileDamageCharacteristic> damageCharacteristic,
      float damageMultiplier, std::string abilityId, std::string effectKind,
      ActiveEffectContainerKind containerKind)
      : damageMultiplier_(damageMultiplier),
        baseDamageCharacteristic_(std::move(damageCharacteristic)),
        effectKind_(std::move(effectKind)),
        containerKind_(containerKind),
        abilityId_(std::move(abilityId)) {}

  // One Collision hit of multiplier x (1 + sum of the modifiers) x current damage x damage bonus, carrying
  // `effectKind`, through the receiver's collision hit. The source name is not used.
  void ApplyCollisionHit(ICollisionDamageReciever& receiver, const std::string& source,
                         ActiveEffectKind effectKind) override;

  // The active-effect id the ability applies to each enemy touched.
  [[nodiscard]] const std::string& EffectKind() const { return effectKind_; }
  [[nodiscard]] ActiveEffectContainerKind ContainerKind() const { return containerKind_; }
  [[nodiscard]] const std::string& AbilityId() const { return abilityId_; }

 private:
  float damageMultiplier_;
  std::shared_ptr<const Characteristics::BaseProjectileDamageCharacteristic> baseDamageCharacteristic_;
  std::string effectKind_;
  ActiveEffectContainerKind containerKind_;
  std::string abilityId_;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects
