#include "CoreLogic/BattleLogic/ActiveEffects/TimedDamageEffects.h"

#include "CoreLogic/Characteristics/BaseProjectileDamageCharacteristic.h"

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {

TimedDamageEffect::TimedDamageEffect(const ActiveEffectData& data, const Traits& traits)
    : traits_(traits),
      multiplier_(data.GetFloatParam("multiplier")),
      frequency_(data.GetFloatParam("frequency")),
      duration_(data.GetFloatParam("duration")) {}

void TimedDamageEffect::Apply(const std::shared_ptr<IEffectReceiver>& receiver,
                              const std::shared_ptr<IEffectApplier>& applier,
                              const Characteristics::BaseProjectileDamageCharacteristic& damageProvider) {
  if (traits_.ChecksCanApply && !receiver->CanApply(traits_.Kind)) return;
  applier_ = applier;
  const auto damageReceiver = std::dynamic_pointer_cast<IProjectileDamageReceiver>(receiver);
  if (!damageReceiver) return;
  const float multiplier = Abilities::EffectiveMultiplier(multiplier_, multiplierModifiers_);
  const float base = damageProvider.CurrentDamage * damageProvider.DamageBonus();
  damageReceiver_ = damageReceiver;
  // Fixed before registering, so that the views that follow EffectAdded already read it.
  damage_ = multiplier * base;
  receiver->ApplyEffect(shared_from_this(), traits_.CanUpdate, false);
  effectReceiver_ = receiver;
  if (traits_.TicksOnApply) Invoke();
}

void TimedDamageEffect::Invoke() {
  const auto receiver = damageReceiver_.lock();
  if (!receiver) return;
  const auto applier = applier_.lock();
  receiver->Hit(
      HitInfo(traits_.TickHit, damage_, traits_.Kind, applier ? &applier->SourceEquipment() : nullptr));
}

void TimedDamageEffect::Complete() {
  // Held by this call: the receiver lets go of the effect while completing it.
  const auto self = shared_from_this();
  if (const auto receiver = effectReceiver_.lock()) receiver->OnEffectCompleted(*this);
}

void TimedDamageEffect::Dispose() {
  effectReceiver_.reset();
  damageReceiver_.reset();
}

}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects
