// The offers of the shop.
#pragma once

#include <cstdint>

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
