// The wallet's currencies. Member names are data: the wallet's saved tables are keyed by them.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::Currency {

enum class CurrencyType : int32_t {
  Soft = 0,
  Hard = 1,
  HeroProgress = 2,
  Amethyst = 3,
  FestivalCurrency = 4,
  RecurringCurrency = 5,
  BloodEssence = 6,
  HomewardBone = 7,
};

}  // namespace TW::RH::CoreLogic::Currency

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::Currency::CurrencyType> = true;

}  // namespace TW::RH::Common
