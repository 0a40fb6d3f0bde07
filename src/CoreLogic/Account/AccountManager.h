// The account level: the saved account experience over the level table, the hard-currency bonus paid on
// every level gained (before any view hears of the level), the battle pass's experience bonus, and the
// progress value that compares two saves (experience plus completed store purchases).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "CoreLogic/Account/AccountProgression.h"
#include "CoreLogic/Account/IAccountManager.h"
#include "CoreLogic/BattlePass/IBattlePassFeatures.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Shop/IShopPurchases.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Account {

struct AccountState : StateLoading::JsonState<AccountState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Account.AccountState";
  std::shared_ptr<AccountProgressionState> ProgressionState = std::make_shared<AccountProgressionState>();
  // Account experience plus completed store purchases.
  float ProgressValue = 0.0f;

  // Keys: CoreLogic/Account/AccountFields.cpp
  static const Json::Fields<AccountState>& JsonFields();
};

class AccountManager final : public StateManager<AccountState>, public IAccountManager {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::AccountManager;
  static constexpr int32_t kSetupOrder = 9998;
  // The source tag of the level-up bonus.
  static constexpr std::string_view kLevelUpSource = "level_up";

  // The shop and the battle pass are looked up on first use; without them no purchase is counted and no
  // experience bonus applies.
  AccountManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                 std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                 std::shared_ptr<Defaults::DefsManager> defs,
                 std::shared_ptr<Currency::CurrencyManager> currency,
                 Container::LazyDependency<Shop::IShopPurchases> shop,
                 Container::LazyDependency<BattlePass::IBattlePassFeatures> battlePass)
      : StateManager(std::move(state), std::move(log), std::move(eventManager)),
        defs_(std::move(defs)),
        currency_(std::move(currency)),
        shop_(std::move(shop)),
        battlePass_(std::move(battlePass)) {}

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // Built when the state is loaded.
  [[nodiscard]] AccountProgression& Progression() { return *progression_; }
  [[nodiscard]] int32_t ReachedLevel() const { return progression_->Level(); }
  [[nodiscard]] int32_t MaxLevel() const { return progression_->MaxLevel(); }
  [[nodiscard]] float ProgressToNextLevelNormalized() const {
    return progression_->ExperienceToNextLevelNormalized();
  }
  [[nodiscard]] float ProgressValue() const { return state_->ProgressValue; }
  // The progression's notifications; the bonus and the progress value are connected first.
  [[nodiscard]] Signal<int32_t>& OnLevelChanged() { return progression_->OnLevelUp(); }
  [[nodiscard]] Signal<float>& OnExperienceChanged() { return progression_->OnExperienceChanged(); }

  // The bundle's experience with the battle pass bonus, when the bundle carries at least 1.
  void ApplyReward(const Rewards::RewardItems& rewardItems) override;
  // Any value, with the battle pass bonus.
  void AddExperience(float exp);
  [[nodiscard]] int32_t GetHardCurrencyRewardForLevel(int32_t level) const {
    return progression_->GetHardCurrencyRewardForLevel(level);
  }
  // Credits the level's hard currency under "level_up" (a 0 reward changes nothing).
  void ApplyLevelUpReward(int32_t level);
  void RecalculateAccountProgressValue();

  void Dispose() override;

 protected:
  void OnSetup() override;
  void CreateNewState() override { state_ = std::make_shared<AccountState>(); }
  void OnStateLoaded() override;

 private:
  [[nodiscard]] float ExperienceBonus() const;

  std::shared_ptr<Defaults::DefsManager> defs_;
  std::shared_ptr<Currency::CurrencyManager> currency_;
  Container::LazyDependency<Shop::IShopPurchases> shop_;
  Container::LazyDependency<BattlePass::IBattlePassFeatures> battlePass_;
  std::unique_ptr<AccountProgression> progression_;
  Connection levelUpConnection_;
  Connection experienceConnection_;
  Connection purchaseConnection_;
};

}  // namespace TW::RH::CoreLogic::Account
