/*
 * Connects the talent tables, the saved progress and the wallet: loading builds the progression
 * object that the getters forward to, and a purchase draws a kind, pays, raises it, saves and then
 * announces it.
 */
#include "CoreLogic/Talents/TalentManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/ProgressionEvents.h"
#include "CoreLogic/SharedTime.h"

namespace TW::RH::CoreLogic::Talents {

void TalentManager::OnStateLoaded() {
  // Static, so references to these empty fallbacks stay valid after the call.
  static const std::vector<TalentCommonData> kNoTalents;
  static const std::vector<TalentProgressionData> kNoPrices;
  const auto& common = defs_->CommonData();
  const auto& talents = common && common->Talents() ? *common->Talents() : kNoTalents;
  const auto& prices = common && common->TalentsProgression() ? *common->TalentsProgression() : kNoPrices;
  // The header's getters dereference progression_, so they need this to have run.
  progression_ = std::make_unique<TalentProgression>(
      EventManager, talents, prices, state_->ProgressionState,
      std::make_shared<TW::RH::Common::SystemRandom>(SharedTime::NewSeed()));
}

bool TalentManager::TryToUpgradeRandomTalent(TalentType& talent, std::vector<TalentType>& availableTalents) {
  availableTalents = progression_->GetAvailableTalent();
  if (availableTalents.empty()) {
    // A fixed value for the caller's output, not a draw.
    talent = TalentType::Strength;
    Debug::LogError(fmt::format("TalentManager: no talent can be raised at overall level {}", Level()));
    return false;
  }
  talent = progression_->GetRandomTalent(availableTalents);
  // Paid before the raise, because the price follows the overall level that the raise changes.
  if (!currency_->TryToSpendCurrency(CurrencyType(), CurrencyCost())) return false;
  progression_->UpgradeTalent(talent);
  onTalentUpgraded_.Emit(talent);
  Save();
  // Reads the levels after the raise: a kind going from 2 to 3 is reported as 3.
  PushEvent(CoreLogic::TalentsUpgradedEvent{Level(), talent, GetTalentLevel(talent)});
  return true;
}

}  // namespace TW::RH::CoreLogic::Talents

namespace TW::RH::CoreLogic::Container {

void RegisterTalentManager(ServiceCollection& services) {
  services.AddSingleton<Talents::TalentManager, Talents::ITalentManager>();
}

}  // namespace TW::RH::CoreLogic::Container
