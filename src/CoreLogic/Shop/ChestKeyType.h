// The keys that open chests. Member names are data (definitions rows may name them).
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::Shop {

enum class ChestKeyType : int32_t {
  None = 0,
  Old = 1,
  Rich = 2,
  Cube = 3,
  Pyramid = 4,
  Resist = 5,
  Noble = 6,
};

}  // namespace TW::RH::CoreLogic::Shop

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::Shop::ChestKeyType> = true;

}  // namespace TW::RH::Common
