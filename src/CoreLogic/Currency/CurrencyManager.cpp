/*
 * Keeps the wallet's balances in state_, where credits, spends and resets change them, save, and
 * notify listeners through signals and, for some currencies, pushed events. It also tracks a peak
 * of recent soft currency drops and turns amounts into short text. The methods that use state_ do
 * not check it, so a state must be in place before they are called.
 */
#include "CoreLogic/Currency/CurrencyManager.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Currency/CurrencyCollectedEvents.h"
#include "CoreLogic/Currency/Events/CurrencyEvents.h"

namespace TW::RH::CoreLogic::Currency {

namespace {

// Fixed-point text of `value` with `decimals` digits, a tie going away from zero: the exact binary
// value is expanded first, so 1.125 gives "1.13" where printf's ties-to-even gives "1.12".
std::string FormatFixed(double value, int decimals) {
  // Works on the magnitude; the sign is put back at the end.
  std::string exact = fmt::format("{:.60f}", std::fabs(value));
  const size_t point = exact.find('.');
  // Index of the first dropped digit, which alone decides the rounding: for 1.125 with 2 decimals,
  // point is 1 and cut is 4, where the '5' rounds "1.12" up to "1.13".
  const size_t cut = point + 1 + static_cast<size_t>(decimals);
  const bool roundUp = exact[cut] >= '5';
  exact.resize(decimals == 0 ? point : cut);
  if (roundUp) {
    // Carries leftwards through nines and over the point: 9.996 is cut to "9.99", becomes "0.00",
    // and the inserted '1' makes it "10.00".
    size_t i = exact.size();
    while (i > 0) {
      --i;
      if (exact[i] == '.') continue;
      if (exact[i] != '9') {
        ++exact[i];
        break;
      }
      exact[i] = '0';
      if (i == 0) exact.insert(exact.begin(), '1');
    }
  }
  // A value that rounds to zero loses its minus: -0.001 with 2 decimals gives "0.00".
  return value < 0 && exact.find_first_not_of("0.") != std::string::npos ? "-" + exact : exact;
}

}  // namespace

void CurrencyManager::CreateNewState() {
  state_ = std::make_shared<CurrencyState>();
  state_->CheckTypeChanges();
}

void CurrencyManager::Changed() {
  currencyAmountChanged_.Emit();
  Save();
}

void CurrencyManager::AddCurrencyAmount(CurrencyType currencyType, int64_t amount,
                                        const CurrencyChanged* source) {
  if (amount < 0) {
    Debug::LogError("Negative value recieved");
    return;
  }
  if (amount == 0) return;
  auto& balance = state_->CurrencyAmount[currencyType];
  // Added as unsigned so that an overflow wraps rather than being undefined behaviour.
  balance = static_cast<int64_t>(static_cast<uint64_t>(balance) + static_cast<uint64_t>(amount));
  const std::string tag = source ? source->Source : std::string();
  // Credits tagged kMobDieSource push no collected event, but they still change the balance, emit
  // both signals and save.
  if (tag != kMobDieSource) {
    if (currencyType == CurrencyType::Hard) PushEvent(TamberWorks::GoldCurrencyCollectedEvent(tag, amount));
    if (currencyType == CurrencyType::Soft)
      PushEvent(TamberWorks::CrystalCurrencyCollectedEvent(tag, amount));
  }
  currencyAdded_.Emit(currencyType, amount, tag);
  currencyAmountChanged_.Emit();
  Save();
}

bool CurrencyManager::TryToSpendCurrency(CurrencyType currencyType, int64_t amount) {
  if (amount < 0) {
    Debug::LogError(fmt::format("Refused to spend a negative amount {0} of {1}", amount,
                                TW::RH::Common::EnumToString(currencyType)));
    return false;
  }
  // Zero is not filtered out as it is for credits: if CanSpend accepts it, the call still saves,
  // signals and returns true.
  if (!CanSpend(currencyType, amount)) return false;
  state_->CurrencyAmount[currencyType] -= amount;
  state_->SpentCurrencyAmount[currencyType] += amount;
  Save();
  currencyAmountChanged_.Emit();
  if (currencyType == CurrencyType::Hard) PushEvent(Events::HardCurrencySpentEvent{amount});
  return true;
}

bool CurrencyManager::TryToSpendCurrency(const OrderedMap<CurrencyType, int64_t>& currencyToSpent) {
  // Throws unless the map holds exactly one entry, before any balance is touched.
  const auto [type, amount] = CurrencyManagerExtension::Single(currencyToSpent);
  return TryToSpendCurrency(type, amount);
}

int64_t CurrencyManager::GetCurrencyAmount(CurrencyType currencyType) const {
  // Uses find so that reading a currency with no entry gives 0 without adding one to the saved
  // state.
  const auto it = state_->CurrencyAmount.find(currencyType);
  return it == state_->CurrencyAmount.end() ? 0 : it->second;
}

void CurrencyManager::ChangeMaxHeroCurrencyAmount(int32_t value) {
  state_->MaxHeroProgressCurrencyAmount += value;
  Changed();
}

void CurrencyManager::ResetRecurringCurrency() {
  const auto it = state_->CurrencyAmount.find(CurrencyType::RecurringCurrency);
  // With no entry there is nothing to reset, so nothing is signalled or saved.
  if (it == state_->CurrencyAmount.end()) return;
  it->second = 0;
  Changed();
}

void CurrencyManager::TryUpdateSumAtIntervalSoftValue(int64_t currentSoftValue) {
  softDrops_.push_back(currentSoftValue);
  if (softDrops_.size() < 3) return;
  const int64_t now = clock_->GetTimestamp().value;
  // Drops keep gathering until more than 60000 timestamp units have passed since the last
  // calculation; exactly 60000 still waits.
  if (state_->LastSoftCalculatingTime + 60000 >= now) return;
  // Leaves out the single largest drop so that one outlier does not set the peak: 5, 40 and 7 sum
  // to 12, which replaces a stored maximum of 10 but not one of 20. Of equal largest drops, just
  // one is removed.
  softDrops_.erase(std::max_element(softDrops_.begin(), softDrops_.end()));
  const int64_t sum = std::accumulate(softDrops_.begin(), softDrops_.end(), int64_t{0});
  state_->MaxSoftCurrencyAmountFromMobs = std::max(sum, state_->MaxSoftCurrencyAmountFromMobs);
  state_->LastSoftCalculatingTime = now;
  softDrops_.clear();
}

void CurrencyManager::Cheat_ResetCurrencyAmount(CurrencyType currencyType) {
  state_->CurrencyAmount[currencyType] = 0;
  Changed();
}

std::string CurrencyManager::ConvertCurrency(int64_t amount) {
  if (amount <= 999) return std::to_string(amount);
  float x = static_cast<float>(amount) / 1000.0f;
  for (const char* suffix : {"K", "M", "B"}) {
    // Keeps about three or four digits: 1234 gives "1.23K", 123456 gives "123.5K", and 2500000
    // passes to the next suffix as "2.50M".
    if (x < 100.0f) return FormatFixed(x, 2) + suffix;
    if (x < 1000.0f) return FormatFixed(x, 1) + suffix;
    x /= 1000.0f;
  }
  // Reached from about 10^12 upwards, where the text is empty.
  return {};
}

std::string CurrencyManager::ConvertHpBarReward(float amount) {
  if (amount < 1000000.0f) return fmt::format("{}", amount);
  float x = amount / 1000.0f;
  for (const char* suffix : {"K", "M", "B"}) {
    // Moves to the next suffix a thousand times later than ConvertCurrency: 2500000 gives "2500K"
    // and 3000000000 gives "3000M".
    if (x < 1000000.0f) return FormatFixed(x, 0) + suffix;
    x /= 1000.0f;
  }
  return {};
}

std::pair<CurrencyType, int64_t> CurrencyManagerExtension::Single(
    const OrderedMap<CurrencyType, int64_t>& currencies) {
  if (currencies.empty()) throw std::out_of_range("Can't handle empty currencyToSpent");
  if (currencies.size() > 1)
    throw std::logic_error("Not implement logic for key, when has more than one currencyToSpent");
  return *currencies.begin();
}

}  // namespace TW::RH::CoreLogic::Currency

namespace TW::RH::CoreLogic::Container {

void RegisterCurrencyManager(ServiceCollection& services) {
  // Both types lead to the same wallet object, created on the first lookup of either.
  services.AddSingleton<Currency::CurrencyManager, Currency::ICurrencyManager>();
}

}  // namespace TW::RH::CoreLogic::Container
