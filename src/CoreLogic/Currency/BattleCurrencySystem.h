// The battle session's own currency counters, kept in the session record apart from the wallet; the
// finish-battle window reads them.
#pragma once

#include <cstdint>
#include <memory>

#include "Common/Signal.h"
#include "CoreLogic/Currency/ICurrencyProvider.h"

namespace TW::RH::CoreLogic::Currency {

struct BattleCurrencySystemState;

class BattleCurrencySystem final : public ICurrencyProvider {
 public:
  // `state` is the session record's counters (not null); the system changes them in place.
  explicit BattleCurrencySystem(std::shared_ptr<BattleCurrencySystemState> state);

  // Each adds the value rounded up to a whole number, then emits CurrencyAmountChanged.
  void AddSoftCurrency(float value);
  void AddHardCurrency(float value);
  void AddHeroProgressCurrency(float value);

  [[nodiscard]] int64_t SoftCurrencyAmount() const;
  [[nodiscard]] int64_t HardCurrencyAmount() const;
  [[nodiscard]] int64_t HeroProgressCurrencyAmount() const;

  // The session counters are read by name only: throws std::logic_error.
  [[nodiscard]] int64_t GetCurrencyAmount(CurrencyType) const override;
  [[nodiscard]] int64_t MaxHeroProgressCurrencyAmount() const override { return 0; }
  [[nodiscard]] Signal<>& CurrencyAmountChanged() override { return currencyAmountChanged_; }

 private:
  void Add(int64_t& counter, float value);

  std::shared_ptr<BattleCurrencySystemState> state_;
  Signal<> currencyAmountChanged_;
};

}  // namespace TW::RH::CoreLogic::Currency
