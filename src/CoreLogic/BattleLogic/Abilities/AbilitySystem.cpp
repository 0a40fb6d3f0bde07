/*
 * An ability passes through one path here: it is listed, optionally recorded, turned into fresh
 * effects, handed to one target and then announced. The flags decide which of these steps run, so
 * new picks, default abilities and restores share the same code. RewardApplier only turns an id
 * into catalogue data and picks the taken or the default route.
 */
#include "CoreLogic/BattleLogic/Abilities/AbilitySystem.h"

#include <algorithm>

#include <fmt/format.h>

#include "CoreLogic/BattleLogic/EnemyFactory.h"
#include "CoreLogic/BattleLogic/PetsSystem.h"
#include "CoreLogic/Debug.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

AbilitySystem::AbilitySystem(std::shared_ptr<AbilitySystemState> state,
                             std::shared_ptr<Characters::PlayerCharacter> character,
                             TamberWorks::EnemyFactory* enemies, PetsSystem* pets,
                             std::shared_ptr<Tutorial::ITutorialManager> tutorial,
                             const AbilitiesManager& abilities)
    : state_(std::move(state)),
      character_(std::move(character)),
      enemies_(enemies),
      pets_(pets),
      tutorial_(std::move(tutorial)) {
  // Only the list is filled here; no effects are built or handed out. A saved id that the
  // catalogue does not hold is skipped.
  for (const auto& id : state_->AppliedDefaultAbilities) {
    const auto it = abilities.AbilityDataById().find(id);
    if (it != abilities.AbilityDataById().end()) defaults_.emplace_back(*it->second);
  }
}

void AbilitySystem::ApplyAbility(const AbilityData* data, bool onlyConstant, bool saveToState, bool isDefault,
                                 bool isRestore) {
  if (!data || data->ID().empty()) return;
  if (!isRestore && tutorial_) tutorial_->AbilitySelected(data->ID());
  (isDefault ? defaults_ : applied_).emplace_back(*data);
  // The record grows by one id per call, so replaying ids already in it needs saveToState false,
  // or they would be stored twice.
  if (saveToState)
    (isDefault ? state_->AppliedDefaultAbilities : state_->AppliedAbilities).push_back(data->ID());

  auto effects = Ability(*data).GenerateEffects();
  if (onlyConstant)
    std::erase_if(effects, [](const auto& effect) { return !effect || effect->IsSingleUse(); });
  // Only the hand-over is skipped for a custom restore; the ability is still listed above and
  // announced below.
  if (!(isRestore && data->CustomRestore())) {
    switch (data->Target()) {
      case AbilityTarget::Player:
        if (character_) character_->AddEffects(effects);
        break;
      case AbilityTarget::Enemies:
        if (enemies_) {
          enemies_->AddEffects(effects);
        } else {
          Debug::LogWarning(
              fmt::format("No enemy factory in the session: the effects of {0} are dropped", data->ID()));
        }
        break;
      case AbilityTarget::Pets:
        if (pets_) {
          pets_->AddEffects(effects);
        } else {
          Debug::LogWarning(
              fmt::format("No pets in the session: the effects of {0} are dropped", data->ID()));
        }
        break;
    }
  }
  // Emitted last, so listeners run after the hand-over, and also when the target was absent.
  OnAbilityApplied.Emit(*data);
}

// The applied lists and the record keep their entries; ForgetApplied clears the lists separately.
void AbilitySystem::ResetEffects() {
  if (character_) character_->ClearAllEffects();
  if (enemies_) enemies_->RemoveEffects();
}

const AbilityData* RewardApplier::Find(const std::string& id) const {
  const auto it = abilities_.AbilityDataById().find(id);
  return it == abilities_.AbilityDataById().end() ? nullptr : it->second;
}

void RewardApplier::ApplyAbility(const std::string& id) {
  if (const auto* data = Find(id)) abilitySystem_.ApplyAbility(data, false);
}

// Passing false keeps the single-use effects, as this is a first application and not a replay.
void RewardApplier::OnAbilitySelected(const std::string& id) {
  if (const auto* data = Find(id)) abilitySystem_.ApplyAbilityDefault(data, false);
}

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
