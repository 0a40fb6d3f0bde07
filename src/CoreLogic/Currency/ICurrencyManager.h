// What the hero's backpack stat reads and changes of the wallet. The wallet (`CurrencyManager`) implements
// it.
#pragma once

#include <cstdint>

namespace TW::RH::CoreLogic::Currency {

class ICurrencyManager {
 public:
  virtual ~ICurrencyManager() = default;
  // The capacity figure for hero-progress currency.
  [[nodiscard]] virtual int64_t MaxHeroProgressCurrencyAmount() const = 0;
  // Adds `value` to the capacity, raises CurrencyAmountChanged and saves.
  virtual void ChangeMaxHeroCurrencyAmount(int32_t value) = 0;
};

}  // namespace TW::RH::CoreLogic::Currency
