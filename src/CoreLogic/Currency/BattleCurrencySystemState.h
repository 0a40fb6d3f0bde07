// The battle session's own currency counters, kept apart from the wallet.
#pragma once

#include <cstdint>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Currency {

struct BattleCurrencySystemState {
  int64_t SoftCurrency = 0;
  int64_t HardCurrency = 0;
  int64_t HeroProgressCurrency = 0;

  bool operator==(const BattleCurrencySystemState&) const = default;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = BattleCurrencySystemState;
    static const auto fields =
        MakeFields<S>(Field("SoftCurrency", &S::SoftCurrency), Field("HardCurrency", &S::HardCurrency),
                      Field("HeroProgressCurrency", &S::HeroProgressCurrency));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Currency
