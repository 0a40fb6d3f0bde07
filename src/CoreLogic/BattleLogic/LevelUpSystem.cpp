/*
 * Turns the hero's unspent levels and extra choices into ability offers, and settles the account
 * after each choice. What the player is owed is derived rather than stored: the hero's level minus
 * LastTakenLevel, plus AdditionalLevelUpCount, both counters living in the shared state record.
 * BuildPool and NewState are static and prepare the pool and a fresh record before a system
 * exists.
 */
#include "CoreLogic/BattleLogic/LevelUpSystem.h"

#include <algorithm>
#include <unordered_set>

#include "Common/OrderedMap.h"

namespace TW::RH::CoreLogic::BattleLogic {

LevelUpSystem::LevelUpSystem(std::shared_ptr<LevelUpSystemState> state,
                             Abilities::RandomAbilityProvider provider, Abilities::IAbilityApplier& applier,
                             const Characters::Progression& progression, const BattleRewardsSystem& rewards)
    : ApplyAbilitySystem(std::move(state), std::move(provider), applier),
      progression_(progression),
      rewards_(rewards) {
  // A negative count would eat into the levels: -2 with one level gained would total -1, and
  // CanGenerate would see nothing owed.
  state_->AdditionalLevelUpCount = std::max(state_->AdditionalLevelUpCount, 0);
}

std::vector<Abilities::AbilityProbability> LevelUpSystem::BuildPool(
    const std::vector<const Abilities::AbilityData*>& available,
    const std::vector<Abilities::AbilityProbability>& chapterWeights) {
  OrderedMap<std::string, float> weights;
  std::unordered_set<std::string> notStacking;
  for (const auto* ability : available) {
    if (ability == nullptr) continue;
    weights.insert_or_assign(ability->ID(), 1.0f);
    if (ability->StackCount() == 0) notStacking.insert(ability->ID());
  }
  // Later entries win, so 0 followed by 2 for the same id puts the ability back at 2. A
  // non-stacking ability keeps its weight of 1 only while the chapter does not mention it.
  for (const auto& entry : chapterWeights) {
    if (entry.Weight() == 0.0f || notStacking.contains(entry.ID())) {
      weights.erase(entry.ID());
    } else {
      weights.insert_or_assign(entry.ID(), entry.Weight());
    }
  }
  std::vector<Abilities::AbilityProbability> pool;
  pool.reserve(weights.size());
  for (const auto& [id, weight] : weights) pool.emplace_back(id, weight);
  return pool;
}

LevelUpSystemState LevelUpSystem::NewState(float abilityTalent, int32_t level) {
  LevelUpSystemState state;
  state.AdditionalLevelUpCount = abilityTalent > 0.0f ? 1 : 0;
  state.LastTakenLevel = level;
  return state;
}

void LevelUpSystem::OnAbilityApplied() {
  // Spends one choice per call. With one extra, level 5 and LastTakenLevel 3, three choices are
  // owed: the first clears the extra, the next two move LastTakenLevel to 4 and 5. A rewarded
  // ability taken with nothing owed changes neither counter.
  if (state_->AdditionalLevelUpCount > 0) {
    --state_->AdditionalLevelUpCount;
  } else if (AvailableLevelUpCount() > 0) {
    ++state_->LastTakenLevel;
  }
  LevelUpCompleted.Emit();
}

}  // namespace TW::RH::CoreLogic::BattleLogic
