/*
 * Works out the damage of one contact and passes it to the touched receiver as a collision hit.
 */
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectContainer.h"

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {

void ActiveEffectContainer::ApplyCollisionHit(ICollisionDamageReciever& receiver, const std::string&,
                                              ActiveEffectKind effectKind) {
  // For example, multiplier 0.5 with modifiers summing to 0.2, damage 100 and bonus 1.5 gives 0.6
  // x 100 x 1.5 = 90.
  const float damage = Abilities::EffectiveMultiplier(damageMultiplier_, multiplierModifiers_) *
                       baseDamageCharacteristic_->CurrentDamage * baseDamageCharacteristic_->DamageBonus();
  receiver.CollisionHit(HitInfo(HitType::Collision, damage, effectKind, nullptr));
}

}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects
