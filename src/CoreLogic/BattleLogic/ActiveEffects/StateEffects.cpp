/*
 * Applies the state-changing kinds and switches their states on and off. Each Apply first checks
 * what the receiver is, then stores what the driver will need, and registers last, because
 * registering raises `EffectAdded` and the driver may read those values from then on. Shields and
 * the freeze keep their targets weakly, so their switches do nothing once the target is gone.
 */
#include "CoreLogic/BattleLogic/ActiveEffects/StateEffects.h"

#include "CoreLogic/Characteristics/CharacteristicHolders.h"
#include "CoreLogic/Characteristics/HealthCharacteristic.h"
#include "CoreLogic/Characteristics/ProjectileDamageCharacteristic.h"
#include "CoreLogic/Characters/ICharacter.h"

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {

namespace {

// The receiver's health characteristic when it holds one (the hero), else none.
std::shared_ptr<Characteristics::HealthCharacteristic> HealthOf(
    const std::shared_ptr<IEffectReceiver>& receiver) {
  const auto holder = std::dynamic_pointer_cast<Characteristics::IHealthCharacteristicHolder>(receiver);
  return holder ? holder->HealthCharacteristic() : nullptr;
}

}  // namespace

void ShieldEffect::Apply(const std::shared_ptr<IEffectReceiver>& receiver,
                         const std::shared_ptr<IEffectApplier>&,
                         const Characteristics::BaseProjectileDamageCharacteristic&) {
  // Tested before registering because the link remembers the receiver even if it refuses the
  // effect; completing a refused shield would then drop the one already held. Kind() is the
  // derived class's, so the two shield kinds do not block each other.
  if (!receiver->CanApply(Kind())) return;
  const auto health = HealthOf(receiver);
  if (!health) return;
  health_ = health;
  link_.Register(*this, receiver, false, false);
}

void ShieldEffect::DefenceStart() {
  if (const auto health = health_.lock()) health->SetDamageDefence(true);
}

void ShieldEffect::DefenceComplete() {
  if (const auto health = health_.lock()) health->SetDamageDefence(false);
}

bool DefenceEffect::CanDefence() const {
  const auto health = health_.lock();
  return health && !health->IsRising();
}

// The shield may still be on when the receiver drops the effect, so it is switched off here as
// well.
void DefenceEffect::Dispose() {
  DefenceComplete();
  link_.Forget();
}

// The shield goes off first, as telling the receiver makes it dispose and release this effect, and
// Dispose in this class only forgets the receiver.
void DefenceSingleEffect::Complete() {
  DefenceComplete();
  link_.Complete(*this);
}

void PassiveFreezeEffect::Apply(const std::shared_ptr<IEffectReceiver>& receiver,
                                const std::shared_ptr<IEffectApplier>&,
                                const Characteristics::BaseProjectileDamageCharacteristic&) {
  // As with shields, a refused freeze must not remember the receiver, or its Complete would end
  // the freeze already held.
  if (!receiver->CanApply(ActiveEffectKind::PassiveFreeze)) return;
  const auto iceReceiver = std::dynamic_pointer_cast<Characters::IIceEffectReceiver>(receiver);
  if (!iceReceiver) return;
  iceReceiver_ = iceReceiver;
  link_.Register(*this, receiver, false, false);
}

void PassiveFreezeEffect::Start() {
  if (const auto receiver = iceReceiver_.lock()) receiver->SetIsFrozen(true);
}

void PassiveFreezeEffect::Freeze() {
  if (const auto receiver = iceReceiver_.lock()) receiver->SetIsFrozen(false);
}

void PassiveFreezeEffect::Dispose() {
  iceReceiver_.reset();
  link_.Forget();
}

// Asked afresh on each call: with 1 second for bosses and 2 for others, a boss gives 1 while
// remembered and 2 after Dispose.
float PassiveFreezeEffect::Duration() const {
  const auto receiver = iceReceiver_.lock();
  return receiver && receiver->IsBoss() ? durationBoss_ : durationOrdinary_;
}

void SlowProjectile::Apply(const std::shared_ptr<IEffectReceiver>& receiver,
                           const std::shared_ptr<IEffectApplier>&,
                           const Characteristics::BaseProjectileDamageCharacteristic&) {
  const auto character = std::dynamic_pointer_cast<Characters::ICharacter>(receiver);
  if (!character) return;
  // With "multiplier" 0.8 and modifiers summing to -0.25, an ordinary receiver gets 0.8 x 0.75 =
  // 0.6. Modifiers added later do not change it.
  speedMultiplier_ = Abilities::EffectiveMultiplier(character->IsBoss() ? multiplierBoss_ : multiplier_,
                                                    multiplierModifiers_);
  projectileDamage_ = character->BaseProjectileCharacteristic();
  // Stackable, so there is no CanApply test: a further slow joins the entry already held.
  link_.Register(*this, receiver, false, true);
}

void AttackSpeedOnStart::Apply(const std::shared_ptr<IEffectReceiver>& receiver,
                               const std::shared_ptr<IEffectApplier>&,
                               const Characteristics::BaseProjectileDamageCharacteristic&) {
  const auto holder =
      std::dynamic_pointer_cast<Characteristics::IProjectileDamageCharacteristicHolder>(receiver);
  // Both roles are required, although only the damage characteristic is kept.
  if (!holder || !std::dynamic_pointer_cast<Characters::ICharacter>(receiver)) return;
  multiplier_ = Abilities::EffectiveMultiplier(baseMultiplier_, multiplierModifiers_);
  projectileDamage_ = holder->ProjectileDamageCharacteristic();
  // Registers without a ReceiverLink, so the inherited Complete does nothing and the effect stays
  // until the receiver drops it. With both flags false, a second application is ignored while one
  // is held.
  receiver->ApplyEffect(shared_from_this(), false, false);
}

}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects
