/*
 * Turns the damage provider's values into numbers that stay fixed once an effect is applied.
 * `BoltEffect` builds a complete hit and strikes the receiver within `Apply`, while
 * `PassiveBoltEffect` stores the base and the modifier sum separately and deals nothing until
 * `Invoke` supplies a multiplier. Both return early, unregistered and with their stored values
 * untouched, when the receiver refuses the kind or takes no projectile damage.
 */
#include "CoreLogic/BattleLogic/ActiveEffects/StrikeEffects.h"

#include <numeric>

#include "CoreLogic/Characteristics/BaseProjectileDamageCharacteristic.h"

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {

void BoltEffect::Apply(const std::shared_ptr<IEffectReceiver>& receiver,
                       const std::shared_ptr<IEffectApplier>& applier,
                       const Characteristics::BaseProjectileDamageCharacteristic& damageProvider) {
  if (!receiver->CanApply(ActiveEffectKind::Bolt)) return;
  const auto damageReceiver = std::dynamic_pointer_cast<IProjectileDamageReceiver>(receiver);
  if (!damageReceiver) return;
  const float base = damageProvider.CurrentDamage * damageProvider.DamageBonus();
  // With a multiplier of 0.5, modifiers summing to 0.2, current damage 100 and bonus 1.5, base is
  // 150 and the hit is 0.5 x 1.2 x 150 = 90.
  hit_ = {HitType::Bolt, Abilities::EffectiveMultiplier(multiplier_, multiplierModifiers_) * base,
          ActiveEffectKind::Bolt, applier};
  damageReceiver_ = damageReceiver;
  // Registered before the strike, so whatever the strike sets off finds the effect already linked
  // and its hit filled in.
  link_.Register(*this, receiver, false, false);
  hit_.DeliverTo(*damageReceiver);
}

void PassiveBoltEffect::Apply(const std::shared_ptr<IEffectReceiver>& receiver,
                              const std::shared_ptr<IEffectApplier>& applier,
                              const Characteristics::BaseProjectileDamageCharacteristic& damageProvider) {
  if (!receiver->CanApply(ActiveEffectKind::PassiveBolt)) return;
  // Only a test: the cast result is dropped because `Invoke` is handed its receiver on each
  // strike.
  if (!std::dynamic_pointer_cast<IProjectileDamageReceiver>(receiver)) return;
  baseDamage_ = damageProvider.CurrentDamage * damageProvider.DamageBonus();
  // Kept with the base: the hero resets an effect's modifiers right after applying it, before any strike.
  modifiers_ = std::accumulate(multiplierModifiers_.begin(), multiplierModifiers_.end(), 0.0f);
  applier_ = applier;
  link_.Register(*this, receiver, false, false);
}

void PassiveBoltEffect::Invoke(IProjectileDamageReceiver& receiver, float multiplier) const {
  // Base 100, a strike multiplier of 0.5 and modifiers of 0.2 give 60.
  PreparedHit{HitType::Bolt, baseDamage_ * multiplier * (1.0f + modifiers_), ActiveEffectKind::PassiveBolt,
              applier_}
      .DeliverTo(receiver);
}

}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects
