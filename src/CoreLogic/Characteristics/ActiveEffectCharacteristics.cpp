/*
 * Stores each added effect before signalling it, so a handler that reads the list already finds
 * the new entry.
 */
#include "CoreLogic/Characteristics/ActiveEffectCharacteristics.h"

#include <algorithm>

#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectsManager.h"

namespace TW::RH::CoreLogic::Characteristics {

void ActiveEffectsCharacteristic::AddEffect(
    const std::shared_ptr<BattleLogic::Abilities::ActiveEffectAbility>& ability) {
  effects_.push_back(ability);
  effectAdded_.Emit(ability);
}

void ActiveEffectsCharacteristic::Reset() {
  // Looping over a copy stays valid if a handler adds to effects_, which itself stays filled until
  // the last removal signal returns.
  const auto held = effects_;
  for (const auto& ability : held) effectRemoved_.Emit(ability);
  effects_.clear();
}

void AppliedActiveEffectCharacteristic::AddEffect(const std::string& abilityId, const std::string& effectId) {
  // Handlers get this local rather than the stored element, so their reference survives a nested
  // addition that reallocates effects_.
  const EffectParams added{abilityId, effectId};
  effects_.push_back(added);
  effectAdded_.Emit(added);
}

bool AppliedActiveEffectCharacteristic::IsApplied(const std::string& effectId) const {
  return std::any_of(effects_.begin(), effects_.end(), [&](const EffectParams& entry) {
    return entry.Effect == effectId && !entry.AbilityId.empty();
  });
}

std::shared_ptr<BattleLogic::ActiveEffects::ActiveEffect> AppliedActiveEffectCharacteristic::GetEffect(
    const std::string& effectId) const {
  return activeEffectsManager_.GetEffect(effectId);
}

}  // namespace TW::RH::CoreLogic::Characteristics
