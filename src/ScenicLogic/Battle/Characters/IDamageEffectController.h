// What a character's view hands to the holder of its visible active effects (one visible effect per
// active-effect kind, refreshed rather than doubled); the damage-effect framework implements it on a
// component of the character's object tree.
#pragma once

#include <memory>

#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffect.h"

namespace TW::RH::ScenicLogic::Battle::Characters {

class CharacterController;

// A new or updated effect of a character, for the visible effect of its kind.
struct DamageEffectData {
  std::shared_ptr<CoreLogic::BattleLogic::ActiveEffects::ActiveEffect> Model;
  CharacterController* CharacterControllerController = nullptr;

  // The model's kind: which effect class shows it. The model must be set.
  [[nodiscard]] CoreLogic::BattleLogic::ActiveEffects::ActiveEffectKind Kind() const { return Model->Kind(); }
};

class IDamageEffectController {
 public:
  virtual ~IDamageEffectController() = default;
  // Shows the effect; a running visible effect of the same kind is refreshed instead.
  virtual void AddEffect(const DamageEffectData& data) = 0;
  // Finishes every running visible effect.
  virtual void RemoveAllEffects() = 0;
};

}  // namespace TW::RH::ScenicLogic::Battle::Characters
