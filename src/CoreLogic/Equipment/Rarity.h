// Item rarities. Member names travel as text in analytics records.
#pragma once

#include <array>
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
struct EnumNameTable<CoreLogic::Equipment::Rarity> {
  using E = CoreLogic::Equipment::Rarity;
  static constexpr std::array<EnumName<E>, 7> kNames{{
      {E::Common, "Common"},
      {E::Uncommon, "Uncommon"},
      {E::Rare, "Rare"},
      {E::Epic, "Epic"},
      {E::EnchantedEpic, "EnchantedEpic"},
      {E::Legendary, "Legendary"},
      {E::EnchantedLegendary, "EnchantedLegendary"},
  }};
};

}  // namespace TW::RH::Common
