// The settings of the currencies (read by no rule of this build).
#pragma once

#include <cstdint>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Currency {

struct CurrencyData {
  int32_t ExchangeHeroToSoft = 0;
  int32_t StartHeroCurrency = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<CurrencyData>(Field("exchange_multiplier", &CurrencyData::ExchangeHeroToSoft),
                                 Field("start_hero_currency", &CurrencyData::StartHeroCurrency));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Currency
