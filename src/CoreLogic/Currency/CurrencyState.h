// The wallet's saved record: one balance and one spent total per currency, and the soft-currency
// sampling that prices rewarded offers.
#pragma once

#include <cstdint>
#include <string_view>

#include "Common/EnumNames.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::Currency {

struct CurrencyState : StateLoading::JsonState<CurrencyState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Currency.CurrencyState";
  using Table = TW::RH::Common::OrderedMap<CurrencyType, int64_t>;

  // Highest soft-currency sum sampled from drops.
  int64_t MaxSoftCurrencyAmountFromMobs = 0;
  // When that sum was last computed, milliseconds since 1970 UTC.
  int64_t LastSoftCalculatingTime = 0;
  // A capacity figure for hero-progress currency; credits are not limited by it.
  int64_t MaxHeroProgressCurrencyAmount = 0;
  Table CurrencyAmount;
  Table SpentCurrencyAmount;

  // Adds every currency missing from either table at 0, so a currency added to the game later reads
  // as an empty balance in older saves.
  void CheckTypeChanges() {
    for (const auto& entry : TW::RH::Common::kEnumNames<CurrencyType>) {
      if (!CurrencyAmount.contains(entry.value)) CurrencyAmount[entry.value] = 0;
      if (!SpentCurrencyAmount.contains(entry.value)) SpentCurrencyAmount[entry.value] = 0;
    }
  }

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = CurrencyState;
    const auto byName = [] {
      return MapOf(EnumByName<CurrencyType>(), Converter<int64_t>{});
    };
    static const auto fields =
        MakeFields<S>(Field("maxSoftCurrencyAmountFromMobs", &S::MaxSoftCurrencyAmountFromMobs),
                      Field("lastSoftCalculatingTime", &S::LastSoftCalculatingTime),
                      Field("maxHeroProgressCurrency", &S::MaxHeroProgressCurrencyAmount),
                      Field("CurrencyAmount", &S::CurrencyAmount, byName()),
                      Field("SpentCurrencyAmount", &S::SpentCurrencyAmount, byName()));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Currency
