// The battle session's own currency counters, kept in the session record apart from the wallet; the
// finish-battle window reads them.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

#include "Common/MathUtils.h"
#include "Common/Signal.h"
#include "CoreLogic/Currency/BattleCurrencySystemState.h"
#include "CoreLogic/Currency/ICurrencyProvider.h"

namespace TW::RH::CoreLogic::Currency {

class BattleCurrencySystem final : public ICurrencyProvider {
 public:
  // `state` is the session record's counters (not null); the system changes them in place.
  explicit BattleCurrencySystem(std::shared_ptr<BattleCurrencySystemState> state) : state_(std::move(state)) {
    if (!state_) throw std::invalid_argument("state can't be null.");
  }

  // Each adds the value rounded up to a whole number, then emits CurrencyAmountChanged.
  void AddSoftCurrency(float value) { Add(state_->SoftCurrency, value); }
  void AddHardCurrency(float value) { Add(state_->HardCurrency, value); }
  void AddHeroProgressCurrency(float value) { Add(state_->HeroProgressCurrency, value); }

  [[nodiscard]] int64_t SoftCurrencyAmount() const { return state_->SoftCurrency; }
  [[nodiscard]] int64_t HardCurrencyAmount() const { return state_->HardCurrency; }
  [[nodiscard]] int64_t HeroProgressCurrencyAmount() const { return state_->HeroProgressCurrency; }

  // The session counters are read by name only: throws std::logic_error.
  [[nodiscard]] int64_t GetCurrencyAmount(CurrencyType) const override {
    throw std::logic_error("The battle currencies are read by name");
  }
  [[nodiscard]] int64_t MaxHeroProgressCurrencyAmount() const override { return 0; }
  [[nodiscard]] Signal<>& CurrencyAmountChanged() override { return currencyAmountChanged_; }

 private:
  void Add(int64_t& counter, float value) {
    counter = static_cast<int64_t>(static_cast<uint64_t>(counter) +
                                   static_cast<uint64_t>(TW::RH::Common::ClampToInt64(std::ceil(value))));
    currencyAmountChanged_.Emit();
  }

  std::shared_ptr<BattleCurrencySystemState> state_;
  Signal<> currencyAmountChanged_;
};

}  // namespace TW::RH::CoreLogic::Currency
