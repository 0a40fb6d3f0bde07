// The settings of the currencies.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Currency {

struct CurrencyData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<CurrencyData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Currency
