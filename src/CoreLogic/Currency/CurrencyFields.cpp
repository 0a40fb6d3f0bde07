// The field lists of Currency's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Currency/BattleCurrencySystemState.h"
#include "CoreLogic/Currency/CurrencyData.h"
#include "CoreLogic/Currency/CurrencyState.h"

namespace TW::RH::CoreLogic::Currency {

const Json::Fields<BattleCurrencySystemState>& BattleCurrencySystemState::JsonFields() {
  using namespace Json;
  using S = BattleCurrencySystemState;
  // Built once, on the first call, and shared by later calls; returning a reference is fine
  // because a static local outlives them.
  static const auto fields =
      MakeFields<S>(Field("SoftCurrency", &S::SoftCurrency), Field("HardCurrency", &S::HardCurrency),
                    Field("HeroProgressCurrency", &S::HeroProgressCurrency));
  return fields;
}

const Json::Fields<CurrencyData>& CurrencyData::JsonFields() {
  using namespace Json;
  // The first key differs from its member: "exchange_multiplier" fills ExchangeHeroToSoft.
  // Renaming the member leaves the JSON unchanged, while editing the string changes it.
  static const auto fields =
      MakeFields<CurrencyData>(Field("exchange_multiplier", &CurrencyData::ExchangeHeroToSoft),
                               Field("start_hero_currency", &CurrencyData::StartHeroCurrency));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Currency

namespace TW::RH::CoreLogic::Currency {

const Json::Fields<CurrencyState>& CurrencyState::JsonFields() {
  using namespace Json;
  using S = CurrencyState;
  // Makes the converter for a map from CurrencyType to int64_t. Both amount maps below use it, so
  // they share one JSON form.
  const auto byName = [] { return MapOf(EnumByName<CurrencyType>(), Converter<int64_t>{}); };
  // The keys mix letter cases, and "maxHeroProgressCurrency" lacks the member's Amount ending.
  // Keep the spellings as they are, or JSON written earlier will no longer match.
  static const auto fields =
      MakeFields<S>(Field("maxSoftCurrencyAmountFromMobs", &S::MaxSoftCurrencyAmountFromMobs),
                    Field("lastSoftCalculatingTime", &S::LastSoftCalculatingTime),
                    Field("maxHeroProgressCurrency", &S::MaxHeroProgressCurrencyAmount),
                    Field("CurrencyAmount", &S::CurrencyAmount, byName()),
                    Field("SpentCurrencyAmount", &S::SpentCurrencyAmount, byName()));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Currency
