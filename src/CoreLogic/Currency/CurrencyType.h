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
struct EnumNameTable<CoreLogic::Currency::CurrencyType> {
  using E = CoreLogic::Currency::CurrencyType;
  static constexpr Json::EnumName<E> kNames[] = {
      {E::Soft, "Soft"},
      {E::Hard, "Hard"},
      {E::HeroProgress, "HeroProgress"},
      {E::Amethyst, "Amethyst"},
      {E::FestivalCurrency, "FestivalCurrency"},
      {E::RecurringCurrency, "RecurringCurrency"},
      {E::BloodEssence, "BloodEssence"},
      {E::HomewardBone, "HomewardBone"},
  };
};

}  // namespace TW::RH::Common
