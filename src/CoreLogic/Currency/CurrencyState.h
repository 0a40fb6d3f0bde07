// The wallet's saved record: one balance and one spent total per currency, and the soft-currency
// sampling that prices rewarded offers.
#pragma once

#include <cstdint>
#include <string_view>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::Currency {

struct CurrencyState : StateLoading::JsonState<CurrencyState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Currency.CurrencyState";
  using Table = OrderedMap<CurrencyType, int64_t>;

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

  // Keys: CoreLogic/Currency/CurrencyFields.cpp
  static const Json::Fields<CurrencyState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Currency
