// The wallet's currencies.
#pragma once

#include <cstdint>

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
