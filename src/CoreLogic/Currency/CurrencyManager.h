// The player's wallet: one saved balance per currency, credited with a source tag, spent only when the
// balance suffices, and announced to views, quests and analytics. Every balance change in the game
// ends here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/OrderedMap.h"
#include "Common/Signal.h"
#include "CoreLogic/Currency/CurrencyChanged.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "CoreLogic/Currency/ICurrencyManager.h"
#include "CoreLogic/Currency/ICurrencyProvider.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Currency {
struct CurrencyState;
}

namespace TW::RH::CoreLogic {
extern template class StateManager<Currency::CurrencyState>;
}

namespace TW::RH::CoreLogic::Currency {

class CurrencyManager final : public StateManager<CurrencyState>,
                              public ICurrencyProvider,
                              public ICurrencyManager {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::CurrencyManager;
  // The tag of enemy loot, which analytics does not count as collected currency.
  static constexpr std::string_view kMobDieSource = "mob_die";

  // `defs` may be null (the wallet reads no definitions); `clock` is the game clock.
  CurrencyManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                  std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                  std::shared_ptr<Defaults::DefsManager> defs,
                  std::shared_ptr<TimeManagement::TimeTool> clock)
      : StateManager(std::move(state), std::move(log), std::move(eventManager)),
        defs_(std::move(defs)),
        clock_(std::move(clock)) {}

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // Credits `amount`. A negative amount is refused with a logged error and 0 does nothing at all.
  // Hard and soft credits whose tag is not "mob_die" are also announced on the bus. Emits
  // CurrencyAdded, then CurrencyAmountChanged, then runs the save hooks. `source` may be null.
  void AddCurrencyAmount(CurrencyType currencyType, int64_t amount, const CurrencyChanged* source = nullptr);
  [[nodiscard]] bool CanSpend(CurrencyType currencyType, int64_t amount) const {
    return GetCurrencyAmount(currencyType) >= amount;
  }
  // Spends when the balance suffices and the amount is not negative (prices may come from downloaded
  // definitions); otherwise false and nothing changes. A hard-currency spend is announced on the bus.
  bool TryToSpendCurrency(CurrencyType currencyType, int64_t amount);
  // The one entry of a one-entry price table (see CurrencyManagerExtension::Single).
  bool TryToSpendCurrency(const OrderedMap<CurrencyType, int64_t>& currencyToSpent);

  [[nodiscard]] int64_t GetCurrencyAmount(CurrencyType currencyType) const override;
  [[nodiscard]] int64_t MaxHeroProgressCurrencyAmount() const override;
  [[nodiscard]] Signal<>& CurrencyAmountChanged() override { return currencyAmountChanged_; }
  // Emitted after each credit with the currency, the amount and the source tag ("" without one).
  [[nodiscard]] Signal<CurrencyType, int64_t, const std::string&>& CurrencyAdded() { return currencyAdded_; }

  [[nodiscard]] const OrderedMap<CurrencyType, int64_t>& SpentCurrencyAmount() const;
  [[nodiscard]] int64_t MaxAverageSoftCurrencyAmountFromMobs() const;
  void ChangeMaxHeroCurrencyAmount(int32_t value) override;
  void ResetRecurringCurrency();
  // Records one soft-currency drop. From three drops on, and at most once a minute of game time, the
  // drops but the largest are summed and the highest such sum is kept. Requests no save.
  void TryUpdateSumAtIntervalSoftValue(int64_t currentSoftValue);
  void Cheat_ResetCurrencyAmount(CurrencyType currencyType);

  // Short text of a currency counter: up to 999 as is, then "1.50K", "250.0K", "3.00M", "1.0B"...;
  // empty beyond the billions. Halves round away from zero.
  [[nodiscard]] static std::string ConvertCurrency(int64_t amount);
  // Short text of the loot on an enemy's health bar: below a million as is, then "2500K", "3M", "1B".
  [[nodiscard]] static std::string ConvertHpBarReward(float amount);

  void Dispose() override {}

 protected:
  void CreateNewState() override;
  void OnStateLoaded() override;

 private:
  void Changed();

  std::shared_ptr<Defaults::DefsManager> defs_;
  std::shared_ptr<TimeManagement::TimeTool> clock_;
  std::vector<int64_t> softDrops_;
  Signal<> currencyAmountChanged_;
  Signal<CurrencyType, int64_t, const std::string&> currencyAdded_;
};

class CurrencyManagerExtension {
 public:
  // The only entry of a price table. Throws std::out_of_range("Can't handle empty currencyToSpent") for
  // an empty table and std::logic_error("Not implement logic for key, when has more than one
  // currencyToSpent") for a larger one.
  [[nodiscard]] static std::pair<CurrencyType, int64_t> Single(
      const OrderedMap<CurrencyType, int64_t>& currencies);
};

}  // namespace TW::RH::CoreLogic::Currency
