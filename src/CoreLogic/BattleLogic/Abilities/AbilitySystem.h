// Applies every ability that reaches the battle session: builds its effects, hands them to the target
// the ability names, records its id in the session record and announces the application.
#pragma once

#include <memory>
#include <vector>

#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/Abilities/AbilitiesManager.h"
#include "CoreLogic/BattleLogic/Abilities/ApplyAbilitySystem.h"
#include "CoreLogic/BattleLogic/SessionSystemsState.h"
#include "CoreLogic/Characters/PlayerCharacter.h"
#include "CoreLogic/Currency/BattleCurrencySystem.h"
#include "CoreLogic/Tutorial/ITutorialManager.h"

namespace TamberWorks {
class EnemyFactory;
}

namespace TW::RH::CoreLogic::BattleLogic {
class PetsSystem;
}

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

class AbilitySystem {
 public:
  // `state` is the session record's lists; `character` the hero (may be null: the hero's effects are
  // then dropped); `enemies` the session's enemy factory (may be null: effects aimed at enemies are
  // then dropped; else it must outlive the system); `pets` likewise for effects aimed at the pets;
  // `tutorial` may be null. The default list starts with the saved default ids.
  AbilitySystem(std::shared_ptr<AbilitySystemState> state,
                std::shared_ptr<Characters::PlayerCharacter> character, TamberWorks::EnemyFactory* enemies,
                PetsSystem* pets, std::shared_ptr<Tutorial::ITutorialManager> tutorial,
                const AbilitiesManager& abilities);

  // The full form. Unless restoring the tutorial hears of it; it joins the default or the taken list
  // and, with saveToState, the record's matching list; with onlyConstant its single-use effects are
  // dropped; unless restoring an ability with a custom restore, its effects reach its target. Then
  // OnAbilityApplied. Nothing for no data.
  void ApplyAbility(const AbilityData* data, bool onlyConstant, bool saveToState, bool isDefault,
                    bool isRestore);
  void ApplyAbility(const AbilityData* data, bool onlyConstant) {
    ApplyAbility(data, onlyConstant, true, false, false);
  }
  void ApplyAbilityDefault(const AbilityData* data, bool onlyConstant) {
    ApplyAbility(data, onlyConstant, true, true, false);
  }
  // Removes every ability effect from the hero, and every timed effect from the enemies.
  void ResetEffects();
  // Forgets the taken and default lists of this initialisation (not the record's), before a rebuild
  // applies them again.
  void ForgetApplied() {
    applied_.clear();
    defaults_.clear();
  }

  // The taken abilities of this initialisation, in order.
  [[nodiscard]] const std::vector<Ability>& AppliedAbilities() const { return applied_; }
  [[nodiscard]] const std::vector<Ability>& DefaultAbilities() const { return defaults_; }

  Signal<const AbilityData&> OnAbilityApplied;

 private:
  std::shared_ptr<AbilitySystemState> state_;
  std::shared_ptr<Characters::PlayerCharacter> character_;
  TamberWorks::EnemyFactory* enemies_;
  PetsSystem* pets_;
  std::shared_ptr<Tutorial::ITutorialManager> tutorial_;
  std::vector<Ability> applied_;
  std::vector<Ability> defaults_;
};

// The small front through which the offers, the wheel and the session apply an ability by id and add
// the session's own currencies.
class RewardApplier final : public IAbilityApplier {
 public:
  RewardApplier(const AbilitiesManager& abilities, AbilitySystem& abilitySystem,
                Currency::BattleCurrencySystem& currencySystem)
      : abilities_(abilities), abilitySystem_(abilitySystem), currencySystem_(currencySystem) {}

  // A taken ability; an unknown id does nothing.
  void ApplyAbility(const std::string& id) override;
  void ApplyAbility(const AbilityData& data, bool onlyConstant) {
    abilitySystem_.ApplyAbility(&data, onlyConstant);
  }
  // An equipment ability (recorded among the default ones); an unknown id does nothing.
  void OnAbilitySelected(const std::string& id);
  void AddSoftCurrency(int32_t amount) { currencySystem_.AddSoftCurrency(static_cast<float>(amount)); }
  void AddHardCurrency(int32_t amount) { currencySystem_.AddHardCurrency(static_cast<float>(amount)); }
  void AddHeroProgressCurrency(int32_t amount) {
    currencySystem_.AddHeroProgressCurrency(static_cast<float>(amount));
  }

 private:
  [[nodiscard]] const AbilityData* Find(const std::string& id) const;

  const AbilitiesManager& abilities_;
  AbilitySystem& abilitySystem_;
  Currency::BattleCurrencySystem& currencySystem_;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
