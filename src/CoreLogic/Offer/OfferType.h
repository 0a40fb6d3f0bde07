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
struct EnumNameTable<CoreLogic::Offer::OfferType> {
  using E = CoreLogic::Offer::OfferType;
  static constexpr Json::EnumName<E> kNames[] = {
      {E::StarterPack, "StarterPack"},
      {E::RodaradovaPack, "RodaradovaPack"},
      {E::CtulhuPack, "CtulhuPack"},
      {E::AnubisPack, "AnubisPack"},
      {E::RodaradovaQueenPack, "RodaradovaQueenPack"},
      {E::ExtraPackOne, "ExtraPackOne"},
      {E::ExtraPackTwo, "ExtraPackTwo"},
      {E::ExtraPackThree, "ExtraPackThree"},
  };
};

}  // namespace TW::RH::Common
