// A source of balances that currency panels read: the wallet, or the battle session's own counters.
#pragma once

#include <cstdint>

#include "Common/Signal.h"
#include "CoreLogic/Currency/CurrencyType.h"

namespace TW::RH::CoreLogic::Currency {

class ICurrencyProvider {
 public:
  virtual ~ICurrencyProvider() = default;
  [[nodiscard]] virtual int64_t GetCurrencyAmount(CurrencyType currencyType) const = 0;
  [[nodiscard]] virtual int64_t MaxHeroProgressCurrencyAmount() const = 0;
  // Emitted after every change of a balance.
  [[nodiscard]] virtual Signal<>& CurrencyAmountChanged() = 0;
};

}  // namespace TW::RH::CoreLogic::Currency
