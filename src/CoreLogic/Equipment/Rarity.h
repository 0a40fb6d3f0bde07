// Item rarities. Member names travel as text in analytics records.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::Equipment {

enum class Rarity : int32_t {
  Common = 0,
  Uncommon = 1,
  Rare = 2,
  Epic = 3,
  EnchantedEpic = 4,
  Legendary = 5,
  EnchantedLegendary = 6,
};

}  // namespace TW::RH::CoreLogic::Equipment

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::Equipment::Rarity> = true;

}  // namespace TW::RH::Common
