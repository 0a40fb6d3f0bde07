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
struct EnumNameTable<::TamberWorks::ShopProductSellType> {
  using E = ::TamberWorks::ShopProductSellType;
  static constexpr Json::EnumName<E> kNames[] = {
      {E::None, "None"},
      {E::InApp, "InApp"},
      {E::Hard, "Hard"},
  };
};

}  // namespace TW::RH::Common
