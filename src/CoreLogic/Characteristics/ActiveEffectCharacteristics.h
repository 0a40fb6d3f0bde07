// The hero's two lists of active effects: the active abilities it holds (each with a damage container
// the scene side shows around the hero) and the timed effects granted to the hero that act on itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Signal.h"
#include "CoreLogic/Characteristics/Characteristic.h"
#include "CoreLogic/Characteristics/WeaponInfo.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {
class ActiveEffectAbility;
}

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {
class ActiveEffect;
class ActiveEffectsManager;
}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects

namespace TW::RH::CoreLogic::Characteristics {

class ActiveEffectsCharacteristic : public Characteristic {
 public:
  using AbilitySignal = Signal<const std::shared_ptr<BattleLogic::Abilities::ActiveEffectAbility>&>;

  using Characteristic::Characteristic;

  [[nodiscard]] const std::vector<std::shared_ptr<BattleLogic::Abilities::ActiveEffectAbility>>& GetEffects()
      const {
    return effects_;
  }
  // Appends the ability and raises EffectAdded with it.
  void AddEffect(const std::shared_ptr<BattleLogic::Abilities::ActiveEffectAbility>& ability);
  // Raises EffectRemoved for each held ability in order, then empties the list.
  void Reset();
  [[nodiscard]] AbilitySignal& EffectAdded() { return effectAdded_; }
  [[nodiscard]] AbilitySignal& EffectRemoved() { return effectRemoved_; }

 private:
  std::vector<std::shared_ptr<BattleLogic::Abilities::ActiveEffectAbility>> effects_;
  AbilitySignal effectAdded_;
  AbilitySignal effectRemoved_;
};

class AppliedActiveEffectCharacteristic : public Characteristic {
 public:
  // `activeEffectsManager` must outlive the characteristic.
  AppliedActiveEffectCharacteristic(
      const BattleLogic::ActiveEffects::ActiveEffectsManager& activeEffectsManager,
      std::shared_ptr<TW::RH::Common::SystemRandom> random)
      : Characteristic(std::move(random)), activeEffectsManager_(activeEffectsManager) {}

  [[nodiscard]] const std::vector<EffectParams>& GetEffects() const { return effects_; }
  // Appends the pair (a repeat is appended again) and raises EffectAdded with it.
  void AddEffect(const std::string& abilityId, const std::string& effectId);
  // True when an entry of the effect with an ability id is held.
  [[nodiscard]] bool IsApplied(const std::string& effectId) const;
  [[nodiscard]] std::shared_ptr<BattleLogic::ActiveEffects::ActiveEffect> GetEffect(
      const std::string& effectId) const;
  // Empties the list without events.
  void Reset() { effects_.clear(); }
  [[nodiscard]] Signal<const EffectParams&>& EffectAdded() { return effectAdded_; }

 private:
  const BattleLogic::ActiveEffects::ActiveEffectsManager& activeEffectsManager_;
  std::vector<EffectParams> effects_;
  Signal<const EffectParams&> effectAdded_;
};

}  // namespace TW::RH::CoreLogic::Characteristics
