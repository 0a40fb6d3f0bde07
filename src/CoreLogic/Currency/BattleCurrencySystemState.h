// The battle session's own currency counters, kept apart from the wallet.
#pragma once

#include <cstdint>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::Currency {

struct BattleCurrencySystemState {
  int64_t SoftCurrency = 0;
  int64_t HardCurrency = 0;
  int64_t HeroProgressCurrency = 0;

  bool operator==(const BattleCurrencySystemState&) const = default;

  // Keys: CoreLogic/Currency/CurrencyFields.cpp
  static const Json::Fields<BattleCurrencySystemState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Currency
