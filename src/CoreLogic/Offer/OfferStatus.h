// The label an offer pack shows. Member names are data (definitions rows may name them).
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::Offer {

enum class OfferStatus : int32_t {
  None = 0,
  NEW = 1,
  LIMITED = 2,
  HIT = 3,
};

}  // namespace TW::RH::CoreLogic::Offer

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::Offer::OfferStatus> = true;

}  // namespace TW::RH::Common
