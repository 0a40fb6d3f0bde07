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
struct EnumNameTable<CoreLogic::Shop::PackPriceType> {
  using E = CoreLogic::Shop::PackPriceType;
  static constexpr Json::EnumName<E> kNames[] = {
      {E::Unknown, "Unknown"},
      {E::Ads, "Ads"},
      {E::RealCurrency, "RealCurrency"},
      {E::OncePurchasementMade, "OncePurchasementMade"},
      {E::Free, "Free"},
  };
};

}  // namespace TW::RH::Common
