// A row of the talent price table: the price of the upgrade bought at the overall talent level its id
// names (decimal text).
#pragma once

#include <cstdint>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Currency/CurrencyType.h"

namespace TW::RH::CoreLogic::Talents {

struct TalentProgressionData : Common::Data::Entity {
  Currency::CurrencyType CurrencyType = Currency::CurrencyType::Soft;
  int32_t CurrencyCost = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = TalentProgressionData;
    static const auto fields =
        Extend<D>(Common::Data::Entity::JsonFields(),
                  Field("currency_type", &D::CurrencyType,
                        EnumByNumber<Currency::CurrencyType>()),
                  Field("currency_cost", &D::CurrencyCost));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Talents
