// The hero's bought stat levels (attack, health, attack speed and the others): each level is bought in
// the stat's currency once the hero's level allows it, and the values of the bought levels add up to
// the bonus the battle characteristics read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/UpgradeStats/IUpgradeStatsManager.h"
#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeStatsDataContainer.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Manager.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::BattleLogic::UpgradeStats {

// The bought level of every stat, keyed by the stats' names; always all fourteen, 0 = nothing bought.
struct UpgradeStatsState : StateLoading::JsonState<UpgradeStatsState> {
  static constexpr std::string_view kFullTypeName =
      "TW.RH.CoreLogic.BattleLogic.UpgradeStats.UpgradeStatsState";
  OrderedMap<UpgradeType, int32_t> StatsLevel;

  UpgradeStatsState() { AddMissingTypes(); }
  void AfterJsonRead() { AddMissingTypes(); }

  // Keys: CoreLogic/BattleLogic/BattleLogicFields.cpp
  static const Json::Fields<UpgradeStatsState>& JsonFields();

 private:
  void AddMissingTypes() {
    for (const auto& entry : TW::RH::Common::kEnumNames<UpgradeType>) {
      if (!StatsLevel.contains(entry.value)) StatsLevel[entry.value] = 0;
    }
  }
};

class UpgradeStatsManager final : public StateManager<UpgradeStatsState>, public IUpgradeStatsManager {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::UpgradeStatsManager;
  static constexpr int32_t kSetupOrder = 9992;

  // The battle manager is looked up on first use (it gives the hero's level and current values).
  UpgradeStatsManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                      std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                      std::shared_ptr<const UpgradeStatsDataContainer> data,
                      std::shared_ptr<Currency::CurrencyManager> currency,
                      Container::LazyDependency<BattleManager> battle)
      : StateManager(std::move(state), std::move(log), std::move(eventManager)),
        data_(std::move(data)),
        currency_(std::move(currency)),
        battle_(std::move(battle)) {}

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  [[nodiscard]] int32_t GetCurrentLevel(UpgradeType type) const;
  // The row of a level of the stat, or none.
  [[nodiscard]] const UpgradeData* GetStatsData(UpgradeType type, int32_t level) const;
  // The next row to buy; none when every level is bought.
  [[nodiscard]] const UpgradeData* GetCurrentStatsData(UpgradeType type) const {
    return GetStatsData(type, GetCurrentLevel(type));
  }
  [[nodiscard]] const StatsData* GetStatDataByType(UpgradeType upgradeType) const;
  // The first shop row, in document order, of that name; none when no row has it.
  [[nodiscard]] const StatsData* GetStatDataByName(std::string_view upgradeStatId) const;
  // The stat of the first shop row of that name; Attack when none has it.
  [[nodiscard]] UpgradeType GetStatTypeById(std::string_view id) const;
  // The hero's level is below the next row's; false when every level is bought.
  [[nodiscard]] bool IsNeedHeroLevel(UpgradeType type) const;
  [[nodiscard]] bool CanBuy(Currency::CurrencyType statCurrency, int64_t cost) const {
    return currency_->GetCurrencyAmount(statCurrency) >= cost;
  }
  // The sum of the values of the rows below the bought level; 0 for a stat without rows.
  [[nodiscard]] float GetSumOfValueByType(UpgradeType type) const override;
  // The hero's current value of the stat; 0 without a hero.
  [[nodiscard]] float GetCurrentStatValue(UpgradeType type) const;
  // The display multiplier: the hero's damage bonus for Attack, health bonus for Health, else 1.
  [[nodiscard]] float GetBonus(UpgradeType type) const;

  // Buys the next level when the hero's level allows it and the wallet pays. A stat with every level
  // bought is refused with a log and nothing is bought.
  void UpgradeStatsLevel(UpgradeType type);
  // Applies a paid level: the bought level rises, StatsUpgradedEvent (the row's value and level) and
  // ReloadCharacterEvent are pushed.
  void UpgradeStat(UpgradeType type, const UpgradeData& currentStatData);

  void Dispose() override {}

 protected:
  void CreateNewState() override { state_ = std::make_shared<UpgradeStatsState>(); }

 private:
  [[nodiscard]] const Characters::PlayerCharacter* Player() const;

  std::shared_ptr<const UpgradeStatsDataContainer> data_;
  std::shared_ptr<Currency::CurrencyManager> currency_;
  Container::LazyDependency<BattleManager> battle_;
};

// The engineer's shop: buys a stat by the name the player picked.
class UpgradeShopManager final : public Manager {
 public:
  UpgradeShopManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                     std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                     std::shared_ptr<UpgradeStatsManager> upgradeStatsManager)
      : Manager(std::move(state), std::move(log), std::move(eventManager)),
        upgradeStatsManager_(std::move(upgradeStatsManager)) {}

  // A name that matches no shop row is refused with a log; nothing is bought.
  void UpgradeStat(std::string_view statId);

  void Dispose() override {}

 private:
  std::shared_ptr<UpgradeStatsManager> upgradeStatsManager_;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::UpgradeStats
