/*
 * Adds battle earnings to three counters in a shared state object and signals each addition. The
 * public adders all go through Add, which changes the chosen counter in place.
 */
#include "CoreLogic/Currency/BattleCurrencySystem.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "Common/MathUtils.h"
#include "CoreLogic/Currency/BattleCurrencySystemState.h"

namespace TW::RH::CoreLogic::Currency {

BattleCurrencySystem::BattleCurrencySystem(std::shared_ptr<BattleCurrencySystemState> state)
    : state_(std::move(state)) {
  if (!state_) throw std::invalid_argument("state can't be null.");
}

void BattleCurrencySystem::AddSoftCurrency(float value) {
  Add(state_->SoftCurrency, value);
}
void BattleCurrencySystem::AddHardCurrency(float value) {
  Add(state_->HardCurrency, value);
}
void BattleCurrencySystem::AddHeroProgressCurrency(float value) {
  Add(state_->HeroProgressCurrency, value);
}

int64_t BattleCurrencySystem::SoftCurrencyAmount() const {
  return state_->SoftCurrency;
}
int64_t BattleCurrencySystem::HardCurrencyAmount() const {
  return state_->HardCurrency;
}
int64_t BattleCurrencySystem::HeroProgressCurrencyAmount() const {
  return state_->HeroProgressCurrency;
}

int64_t BattleCurrencySystem::GetCurrencyAmount(CurrencyType) const {
  throw std::logic_error("The battle currencies are read by name");
}

void BattleCurrencySystem::Add(int64_t& counter, float value) {
  // Rounding up turns 2.1 into 3 and -2.7 into -2. The sum is unsigned because signed overflow is
  // undefined behaviour; a total past the int64_t range wraps instead.
  counter = static_cast<int64_t>(static_cast<uint64_t>(counter) +
                                 static_cast<uint64_t>(TW::RH::Common::ClampToInt64(std::ceil(value))));
  // Emitted after the write, so listeners read the new amount; adding zero emits too.
  currencyAmountChanged_.Emit();
}

}  // namespace TW::RH::CoreLogic::Currency
