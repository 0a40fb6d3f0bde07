// How a premium chest pack is sold. Member names are data (definitions rows may name them).
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TamberWorks {

enum class ShopProductSellType : int32_t {
  None = 0,
  InApp = 1,
  Hard = 2,
};

}  // namespace TamberWorks

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<::TamberWorks::ShopProductSellType> = true;

}  // namespace TW::RH::Common
