/*
 * Routes earned experience through the battle pass bonus into the progression, then reacts to the
 * progression's signals by paying level rewards and refreshing the progress value. OnStateLoaded
 * builds the progression, so it has to run before experience is added or a reward is looked up.
 */
#include "CoreLogic/Account/AccountManager.h"

#include <string>

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Rewards/RewardItems.h"

namespace TW::RH::CoreLogic::Account {

float AccountManager::ExperienceBonus() const {
  float bonus = 0.0f;
  // Without a battle pass the bonus stays 0 and callers multiply by 1; a bonus of 0.25 turns 100
  // experience into 125.
  if (const auto pass = battlePass_.Value()) pass->TryGetAccountExperienceIncreaseProb(bonus);
  return bonus;
}

void AccountManager::ApplyReward(const Rewards::RewardItems& rewardItems) {
  if (rewardItems.Experience < 1) return;
  progression_->AddExperience(static_cast<float>(rewardItems.Experience) * (1.0f + ExperienceBonus()));
}

void AccountManager::AddExperience(float exp) {
  progression_->AddExperience(exp * (1.0f + ExperienceBonus()));
}

void AccountManager::ApplyLevelUpReward(int32_t level) {
  const Currency::CurrencyChanged source{std::string(kLevelUpSource)};
  currency_->AddCurrencyAmount(Currency::CurrencyType::Hard, GetHardCurrencyRewardForLevel(level), &source);
}

void AccountManager::RecalculateAccountProgressValue() {
  const auto shop = shop_.Value();
  // A derived sum, so both of its inputs trigger this method: experience 250 with 3 purchases
  // gives 253.
  state_->ProgressValue =
      progression_->Experience() + static_cast<float>(shop ? shop->TotalPurchasesCount() : 0);
}

void AccountManager::OnSetup() {
  if (const auto shop = shop_.Value()) {
    purchaseConnection_ = shop->OnPurchased().Connect([this] { RecalculateAccountProgressValue(); });
  }
}

void AccountManager::OnStateLoaded() {
  if (!state_->ProgressionState) state_->ProgressionState = std::make_shared<AccountProgressionState>();
  const auto& common = defs_->CommonData();
  // Stays null when the common data or its level table is absent.
  const std::vector<AccountProgressionData>* rows =
      common && common->AccountProgression() ? &*common->AccountProgression() : nullptr;
  progression_ = std::make_unique<AccountProgression>(rows, state_->ProgressionState);
  // Connected right after construction because listeners run in connection order, which credits
  // the reward before later listeners hear of the level. On a repeated load, the assignment drops
  // the previous connection.
  levelUpConnection_ =
      progression_->OnLevelUp().Connect([this](int32_t level) { ApplyLevelUpReward(level); });
  experienceConnection_ =
      progression_->OnExperienceChanged().Connect([this](float) { RecalculateAccountProgressValue(); });
}

void AccountManager::Dispose() {
  // The connected lambdas capture this, so they must not be called once the manager is gone.
  levelUpConnection_.Disconnect();
  experienceConnection_.Disconnect();
  purchaseConnection_.Disconnect();
}

}  // namespace TW::RH::CoreLogic::Account

namespace TW::RH::CoreLogic::Container {

void RegisterAccountManager(ServiceCollection& services) {
  services.AddSingleton<Account::AccountManager, Account::IAccountManager>();
}

}  // namespace TW::RH::CoreLogic::Container
