// The ability offers of the hero's level-ups: each level gained (and each extra choice a talent gives)
// entitles the player to one choice out of three distinct abilities, drawn by weight from the pool of
// the session's chapter. The extra choices are used before the levels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/Abilities/AbilityData.h"
#include "CoreLogic/BattleLogic/Abilities/AbilityProbability.h"
#include "CoreLogic/BattleLogic/Abilities/ApplyAbilitySystem.h"
#include "CoreLogic/BattleLogic/Abilities/RandomAbilityProvider.h"
#include "CoreLogic/BattleLogic/BattleRewardsSystem.h"
#include "CoreLogic/BattleLogic/SessionSystemsState.h"
#include "CoreLogic/Characters/Progression.h"

namespace TW::RH::CoreLogic::BattleLogic {

class LevelUpSystem final
    : public Abilities::ApplyAbilitySystem<LevelUpSystemState, Abilities::RandomAbilityProvider> {
 public:
  // A negative extra count is raised to 0. `progression` and `rewards` must outlive the system.
  LevelUpSystem(std::shared_ptr<LevelUpSystemState> state, Abilities::RandomAbilityProvider provider,
                Abilities::IAbilityApplier& applier, const Characters::Progression& progression,
                const BattleRewardsSystem& rewards);

  // The pool of a chapter: every available ability at weight 1, then the chapter's weights in order:
  // 0 removes the ability, and so does any weight for an ability that does not stack ("stackable" 0);
  // any other weight replaces the ability's (or adds it).
  [[nodiscard]] static std::vector<Abilities::AbilityProbability> BuildPool(
      const std::vector<const Abilities::AbilityData*>& available,
      const std::vector<Abilities::AbilityProbability>& chapterWeights);
  // A new record: one extra choice when the talent gives one, the current level taken.
  [[nodiscard]] static LevelUpSystemState NewState(float abilityTalent, int32_t level);

  [[nodiscard]] int32_t GenerateCount() const override { return 3; }
  [[nodiscard]] bool CanGenerate() const override {
    return TotalLevelUpCount() > 0 || rewards_.IsRewardedAbilityAvailable();
  }
  [[nodiscard]] int32_t AvailableLevelUpCount() const { return progression_.Level() - LastTakenLevel(); }
  [[nodiscard]] int32_t TotalLevelUpCount() const {
    return state_->AdditionalLevelUpCount + AvailableLevelUpCount();
  }
  [[nodiscard]] bool CanGenerateAdditional() const { return state_->AdditionalLevelUpCount > 0; }
  [[nodiscard]] int32_t LastTakenLevel() const { return state_->LastTakenLevel; }

  // Leaves the pool for good (the ability reached its stack limit).
  void RemoveAbility(const std::string& id) { GetProvider().RemoveAbility(id); }

  // Raised after each choice.
  Signal<> LevelUpCompleted;

 protected:
  void OnAbilityApplied() override;

 private:
  const Characters::Progression& progression_;
  const BattleRewardsSystem& rewards_;
};

}  // namespace TW::RH::CoreLogic::BattleLogic
