// Where a credit to the wallet came from. Only the source tag is read by the wallet; the rest travels
// for analytics.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace TW::RH::CoreLogic::Currency {

class CurrencyChanged {
 public:
  explicit CurrencyChanged(std::string source) : Source(std::move(source)) {}
  CurrencyChanged(std::string source, std::string itemType, std::string itemName)
      : Source(std::move(source)), ItemType(std::move(itemType)), ItemName(std::move(itemName)) {}

  void SetCurrencyType(std::string currencyType) { CurrencyType = std::move(currencyType); }
  void SetValue(int64_t value) { Value = value; }

  std::string CurrencyType;
  // A short lower-case tag such as "mob_die" or "store_purchased".
  std::string Source;
  std::string ItemType;
  std::string ItemName;
  int64_t Value = 0;
};

}  // namespace TW::RH::CoreLogic::Currency
