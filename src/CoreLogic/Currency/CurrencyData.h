// The settings of the currencies (read by no rule of this build).
#pragma once

#include <cstdint>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::Currency {

struct CurrencyData {
  int32_t ExchangeHeroToSoft = 0;
  int32_t StartHeroCurrency = 0;

  // Keys: CoreLogic/Currency/CurrencyFields.cpp
  static const Json::Fields<CurrencyData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Currency
