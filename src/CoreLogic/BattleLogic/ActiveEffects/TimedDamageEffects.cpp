/*
 * Computes one tick in `Apply` and repeats that same hit on each `Invoke`, so later changes to the
 * applier's damage do not alter a running effect. The traits decide whether the receiver is asked
 * first, whether registration may update, and whether a tick is dealt at once. The receiver is
 * held weakly, so the effect does not keep it alive.
 */
#include "CoreLogic/BattleLogic/ActiveEffects/TimedDamageEffects.h"

#include "CoreLogic/Characteristics/BaseProjectileDamageCharacteristic.h"

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {

TimedDamageEffect::TimedDamageEffect(const ActiveEffectData& data, const Traits& traits)
    : traits_(traits),
      id_(data.ID()),
      multiplier_(data.GetFloatParam("multiplier")),
      frequency_(data.GetFloatParam("frequency")),
      duration_(data.GetFloatParam("duration")) {}

void TimedDamageEffect::Apply(const std::shared_ptr<IEffectReceiver>& receiver,
                              const std::shared_ptr<IEffectApplier>& applier,
                              const Characteristics::BaseProjectileDamageCharacteristic& damageProvider) {
  // `PassiveFireEffect` skips this question: a repeated application has to reach `Register`, where
  // `CanUpdate` lets it count as an update.
  if (traits_.ChecksCanApply && !receiver->CanApply(traits_.Kind)) return;
  const auto damageReceiver = std::dynamic_pointer_cast<IProjectileDamageReceiver>(receiver);
  if (!damageReceiver) return;
  const float multiplier = Abilities::EffectiveMultiplier(multiplier_, multiplierModifiers_);
  const float base = damageProvider.CurrentDamage * damageProvider.DamageBonus();
  damageReceiver_ = damageReceiver;
  // Fixed before registering, so that the views that follow EffectAdded already read it.
  tick_ = {traits_.TickHit, multiplier * base, traits_.Kind, applier};
  link_.Register(*this, receiver, traits_.CanUpdate, false);
  // Has to stay last, since `Invoke` needs both `damageReceiver_` and `tick_` set.
  if (traits_.TicksOnApply) Invoke();
}

void TimedDamageEffect::Invoke() {
  // A receiver destroyed between ticks makes this a no-op.
  if (const auto receiver = damageReceiver_.lock()) tick_.DeliverTo(*receiver);
}

void TimedDamageEffect::Complete() {
  link_.Complete(*this);
}

void TimedDamageEffect::Dispose() {
  link_.Forget();
  damageReceiver_.reset();
}

}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects
