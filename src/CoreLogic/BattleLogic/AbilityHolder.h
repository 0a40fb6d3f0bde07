// Who offers an ability to the hero in the battle session.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::BattleLogic {

enum class AbilityHolder : int32_t {
  LevelUp = 0,
  Angel = 1,
  Demon = 2,
  Cheat = 3,
  Engineer = 4,
  Equipment = 5,
  Character = 6,
  FortuneTeller = 7,
};

}  // namespace TW::RH::CoreLogic::BattleLogic

namespace TW::RH::Common {

template <>
struct EnumNameTable<CoreLogic::BattleLogic::AbilityHolder> {
  using E = CoreLogic::BattleLogic::AbilityHolder;
  static constexpr Json::EnumName<E> kNames[] = {
      {E::LevelUp, "LevelUp"},     {E::Angel, "Angel"},
      {E::Demon, "Demon"},         {E::Cheat, "Cheat"},
      {E::Engineer, "Engineer"},   {E::Equipment, "Equipment"},
      {E::Character, "Character"}, {E::FortuneTeller, "FortuneTeller"},
  };
};

}  // namespace TW::RH::Common
