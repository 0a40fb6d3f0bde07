// Parts the timed effect kinds share: the link to the receiver an effect registered on (through which it
// ends itself), and a hit fixed when an effect is applied and dealt later by its driver.
#pragma once

#include <memory>

#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffect.h"
#include "CoreLogic/BattleLogic/DamageInterfaces.h"

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {

// The receiver an effect registered on, kept weakly: an effect outliving its receiver ends quietly.
class ReceiverLink {
 public:
  // Registers `effect` on `receiver` with the kind's flags and remembers the receiver.
  void Register(ActiveEffect& effect, const std::shared_ptr<IEffectReceiver>& receiver, bool canUpdate,
                bool isStackable) {
    receiver->ApplyEffect(effect.shared_from_this(), canUpdate, isStackable);
    receiver_ = receiver;
  }
  // Tells the remembered receiver that `effect` ended; nothing when none is remembered.
  void Complete(ActiveEffect& effect) {
    // Held through the call: the receiver lets go of the effect while completing it.
    const auto self = effect.shared_from_this();
    if (const auto receiver = receiver_.lock()) receiver->OnEffectCompleted(effect);
  }
  // Forgets the receiver, so that a second Complete cannot end a later effect of the same kind.
  void Forget() { receiver_.reset(); }

 private:
  std::weak_ptr<IEffectReceiver> receiver_;
};

// A hit whose kind and damage are fixed when the effect is applied. The applier's source equipment is
// read when the hit is dealt, so that the hit names the equipment of that moment.
struct PreparedHit {
  HitType Type = HitType::Normal;
  float Damage = 0.0f;
  ActiveEffectKind Kind = ActiveEffectKind::Empty;
  std::weak_ptr<IEffectApplier> Applier;

  void DeliverTo(IProjectileDamageReceiver& receiver) const {
    const auto applier = Applier.lock();
    receiver.Hit(HitInfo(Type, Damage, Kind, applier ? &applier->SourceEquipment() : nullptr));
  }
};

}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects
