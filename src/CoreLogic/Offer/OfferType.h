// The offers of the shop. Member names are data (a balance sheet names them).
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::Offer {

enum class OfferType : uint8_t {
  StarterPack = 0,
  RodaradovaPack = 1,
  CtulhuPack = 2,
  AnubisPack = 3,
  RodaradovaQueenPack = 4,
  ExtraPackOne = 5,
  ExtraPackTwo = 6,
  ExtraPackThree = 7,
};

}  // namespace TW::RH::CoreLogic::Offer

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::Offer::OfferType> = true;

}  // namespace TW::RH::Common
