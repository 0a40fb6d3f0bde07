// `ActiveEffect` is the rules-side model of a timed active effect (a burn, a poison, a shield, a freeze...):
// one object per application. The rules side keeps no timer: `Apply` registers the effect on its
// receiver (which raises `EffectAdded`), and the receiver's view then drives the kind's own operations
// (ticks, shield on and off, freeze) and ends it with `Complete`.
//
// Contract of a kind (one class per `ActiveEffectKind`, registered in ActiveEffectBuilder.cpp):
// - a parameterless constructor for the builder's prototype, and a constructor from its row that reads
//   its parameters (a missing one throws the row's "does not contain parameter" message);
// - `CreateInstance` (row): a new object of the class built from the row;
// - `Apply`: test what the receiver must be, compute and keep the kind's values, register with
//   `IEffectReceiver::ApplyEffect` (the flags of the kind); a receiver that lacks what the kind needs
//   leaves the effect unregistered and nothing dealt;
// - `Complete` (kinds that register themselves): tell the remembered receiver `OnEffectCompleted`;
// - `Dispose`: forget the receivers kept in `Apply` and undo lasting changes; later driver calls do nothing.
#pragma once

#include <memory>
#include <vector>

#include "CoreLogic/BattleLogic/Abilities/IMultipliedEffect.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectData.h"
#include "CoreLogic/BattleLogic/ActiveEffects/IEffectReceiver.h"
#include "CoreLogic/IBuildable.h"

namespace TW::RH::CoreLogic::Characteristics {
class BaseProjectileDamageCharacteristic;
}

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {

class ActiveEffect : public IBuildable<ActiveEffectKind, ActiveEffect, ActiveEffectData>,
                     public std::enable_shared_from_this<ActiveEffect> {
 public:
  ActiveEffect() = default;
  ActiveEffect(const ActiveEffect&) = delete;
  ActiveEffect& operator=(const ActiveEffect&) = delete;

  // Takes effect on `receiver`. `applier` may be none; `damageProvider` is the applier's damage (or the
  // hero's when the effect is applied on nobody's behalf) and is read at this moment only.
  virtual void Apply(const std::shared_ptr<IEffectReceiver>& receiver,
                     const std::shared_ptr<IEffectApplier>& applier,
                     const Characteristics::BaseProjectileDamageCharacteristic& damageProvider) = 0;
  virtual void Dispose() {}
  // Ends the effect; the kinds that register themselves tell their receiver.
  virtual void Complete() {}
};

class MultipliedActiveEffect : public ActiveEffect, public Abilities::MultiplierModifierList {};

// The kind and the builder's side of one class: `Derived` needs a parameterless constructor and one from
// its row.
template <class Derived, ActiveEffectKind K, class Base = ActiveEffect>
class ActiveEffectOfKind : public Base {
 public:
  using Base::Base;
  [[nodiscard]] ActiveEffectKind Kind() const override { return K; }
  [[nodiscard]] std::shared_ptr<ActiveEffect> CreateInstance(const ActiveEffectData& data) const override {
    return std::make_shared<Derived>(data);
  }
};

}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects
