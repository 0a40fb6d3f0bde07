// The account's talents: each bought upgrade (paid at the price of the overall talent level) raises
// one kind, chosen at random among those that may be raised now, by one level; the learned levels give
// the bonuses the battle characteristics, equipment and other rules read.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Common/SystemRandom.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/Talents/ITalentManager.h"
#include "CoreLogic/Talents/TalentProgression.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Talents {

struct TalentState : StateLoading::JsonState<TalentState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Talents.TalentState";
  std::shared_ptr<TalentProgressionState> ProgressionState = std::make_shared<TalentProgressionState>();

  // Keys: CoreLogic/Talents/TalentsFields.cpp
  static const Json::Fields<TalentState>& JsonFields();
};

class TalentManager final : public StateManager<TalentState>, public ITalentManager {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::TalentManager;
  static constexpr int32_t kSetupOrder = 9992;

  TalentManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                std::shared_ptr<Defaults::DefsManager> defs,
                std::shared_ptr<Currency::CurrencyManager> currency)
      : StateManager(std::move(state), std::move(log), std::move(eventManager)),
        defs_(std::move(defs)),
        currency_(std::move(currency)) {}

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // ITalentManager: parameter 0 of each kind at its learned level.
  [[nodiscard]] float MaxHealth() const override { return progression_->MaxHealth(); }
  [[nodiscard]] float Damage() const override { return progression_->Damage(); }
  [[nodiscard]] float HealingEffect() const override { return progression_->HealingEffect(); }
  [[nodiscard]] float CollisionResistance() const override { return progression_->CollisionResistance(); }
  [[nodiscard]] float AttackSpeed() const override { return progression_->AttackSpeed(); }
  [[nodiscard]] float Inspire() const override { return progression_->Inspire(); }
  [[nodiscard]] float Range() const override { return progression_->Range(); }
  [[nodiscard]] float Vampirism() const override { return progression_->Vampirism(); }
  [[nodiscard]] float PercentRegeneration() const override { return progression_->Regeneration(); }
  [[nodiscard]] float CriticalChance() const override { return progression_->CriticalChance(); }
  [[nodiscard]] float EquipmentCharacteristic() const override {
    return progression_->EquipmentCharacteristic();
  }
  [[nodiscard]] float SoftCurrencyTimeReward() const { return progression_->SoftCurrencyTimeReward(); }
  [[nodiscard]] float Ability() const override { return progression_->Ability(); }

  [[nodiscard]] int32_t Level() const { return progression_->Level(); }
  [[nodiscard]] int32_t MaxLevel() const { return progression_->MaxLevel(); }
  // The price of the next upgrade.
  [[nodiscard]] Currency::CurrencyType CurrencyType() const { return progression_->GetCurrencyType(); }
  [[nodiscard]] int32_t CurrencyCost() const { return progression_->GetCurrencyCost(); }
  // No further upgrade may be bought.
  [[nodiscard]] bool ConditionMaxLevel() const { return Level() >= MaxLevel(); }
  // The wallet cannot pay the next upgrade.
  [[nodiscard]] bool ConditionCost() const {
    return currency_->GetCurrencyAmount(CurrencyType()) < static_cast<int64_t>(CurrencyCost());
  }
  [[nodiscard]] int32_t GetTalentLevel(TalentType type) const { return progression_->GetTalentLevel(type); }
  [[nodiscard]] const TalentBase* GetTalentData(TalentType type) const {
    return progression_->GetTalentData(type);
  }

  // The purchase: `availableTalents` and `talent` (drawn from them) are set first, also when the purchase
  // then fails. With no kind to raise it is refused before anything is spent (logged); a refused payment
  // changes nothing. Otherwise the kind goes up a level, OnTalentUpgraded is raised, the save hooks run
  // and TalentsUpgradedEvent is pushed.
  bool TryToUpgradeRandomTalent(TalentType& talent, std::vector<TalentType>& availableTalents);

  // Raised with the kind after each bought upgrade.
  [[nodiscard]] Signal<TalentType>& OnTalentUpgraded() { return onTalentUpgraded_; }
  // Built when the state is loaded.
  [[nodiscard]] TalentProgression& Progression() { return *progression_; }

  void Dispose() override {}

 protected:
  void CreateNewState() override { state_ = std::make_shared<TalentState>(); }
  void OnStateLoaded() override;

 private:
  std::shared_ptr<Defaults::DefsManager> defs_;
  std::shared_ptr<Currency::CurrencyManager> currency_;
  std::unique_ptr<TalentProgression> progression_;
  Signal<TalentType> onTalentUpgraded_;
};

}  // namespace TW::RH::CoreLogic::Talents
