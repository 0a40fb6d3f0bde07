// How a pack of the store is paid for. Member names are data (definitions rows may name them).
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::Shop {

enum class PackPriceType : int32_t {
  Unknown = 0,
  Ads = 1,
  RealCurrency = 2,
  OncePurchasementMade = 3,
  Free = 4,
};

}  // namespace TW::RH::CoreLogic::Shop

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::Shop::PackPriceType> = true;

}  // namespace TW::RH::Common
