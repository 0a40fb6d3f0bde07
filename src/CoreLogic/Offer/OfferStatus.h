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
struct EnumNameTable<CoreLogic::Offer::OfferStatus> {
  using E = CoreLogic::Offer::OfferStatus;
  static constexpr Json::EnumName<E> kNames[] = {
      {E::None, "None"},
      {E::NEW, "NEW"},
      {E::LIMITED, "LIMITED"},
      {E::HIT, "HIT"},
  };
};

}  // namespace TW::RH::Common
