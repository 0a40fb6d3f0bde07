// The two sides of a timed active effect: the character that carries it and the one that applies it.
//
// A receiver holds at most one entry per kind. `ApplyEffect`:
//   | the receiver holds the kind | isStackable | canUpdate | result                                  |
//   | no                          | any         | any       | EffectAdded, a new entry with the effect |
//   | yes                         | true        | any       | EffectAdded, appended to the entry      |
//   | yes                         | false       | true      | EffectUpdated, the effect is not held   |
//   | yes                         | false       | false     | nothing, the effect is not held         |
// `OnEffectCompleted` disposes the effect and drops the whole entry of its kind (stacked ones included).
#pragma once

#include <memory>

#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectKind.h"
#include "CoreLogic/BattleLogic/HitInfo.h"
#include "CoreLogic/Characteristics/WeaponInfo.h"

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {

class ActiveEffect;

class IEffectReceiver {
 public:
  virtual ~IEffectReceiver() = default;
  virtual void ApplyEffect(const std::shared_ptr<ActiveEffect>& effect, bool canUpdate, bool isStackable) = 0;
  // True when no effect of the kind is held.
  [[nodiscard]] virtual bool CanApply(ActiveEffectKind kind) const = 0;
  virtual void OnEffectCompleted(ActiveEffect& effect) = 0;
};

class IEffectApplier {
 public:
  virtual ~IEffectApplier() = default;
  // Active-effect id to the equipment items that grant it; read into every hit an effect deals.
  [[nodiscard]] virtual const SourceEquipmentMap& SourceEquipment() const = 0;
  virtual void SetSourceEquipment(SourceEquipmentMap sourceEquipment) = 0;
  // Applies the effect named by `params` to `receiver` on this applier's behalf.
  virtual void ApplyEffect(const std::shared_ptr<IEffectReceiver>& receiver,
                           const Characteristics::EffectParams& params) = 0;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects
