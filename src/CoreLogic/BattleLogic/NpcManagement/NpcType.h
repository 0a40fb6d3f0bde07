// The offering characters of a battle. Member names are listed by the developer panel in value order.
#pragma once

#include <array>
#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::BattleLogic::NpcManagement {

enum class NpcType : int32_t { FortuneTeller = 0, Angel = 1, Demon = 2, Engineer = 3 };

}  // namespace TW::RH::CoreLogic::BattleLogic::NpcManagement

namespace TW::RH::Common {

template <>
struct EnumNameTable<CoreLogic::BattleLogic::NpcManagement::NpcType> {
  using E = CoreLogic::BattleLogic::NpcManagement::NpcType;
  static constexpr std::array<EnumName<E>, 4> kNames{{
      {E::FortuneTeller, "FortuneTeller"},
      {E::Angel, "Angel"},
      {E::Demon, "Demon"},
      {E::Engineer, "Engineer"},
  }};
};

}  // namespace TW::RH::Common
