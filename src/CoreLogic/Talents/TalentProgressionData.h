// A row of the talent price table: the price of the upgrade bought at the overall talent level its id
// names (decimal text).
#pragma once

#include <cstdint>

#include "Common/Json/Fields.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Currency/CurrencyType.h"

namespace TW::RH::CoreLogic::Talents {

struct TalentProgressionData : Common::Data::Entity {
  Currency::CurrencyType CurrencyType = Currency::CurrencyType::Soft;
  int32_t CurrencyCost = 0;

  // Keys: CoreLogic/Talents/TalentsFields.cpp
  static const Json::Fields<TalentProgressionData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Talents
