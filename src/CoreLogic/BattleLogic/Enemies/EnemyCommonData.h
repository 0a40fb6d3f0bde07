// A monster type as the definitions describe it, whatever the chapter: its two kinds, speed and tags.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Common/Data/Entity.h"

namespace TW::RH::CoreLogic::BattleLogic::Enemies {

enum class MonsterKind : int32_t { Melee = 0, Ranged = 1, Airborn = 2, Ground = 3, Trap = 4 };

struct EnemyCommonData : Common::Data::Entity {
  // Always both kinds, so a monster whose two kinds are equal counts that kind twice where kinds add up.
  [[nodiscard]] std::array<MonsterKind, 2> Kinds() const { return {Kind1, Kind2}; }

  MonsterKind Kind1 = MonsterKind::Melee;
  MonsterKind Kind2 = MonsterKind::Melee;
  float Speed = 0.0f;
  // Select the monster's resistances and weaknesses.
  std::vector<std::string> Tags;
  // The id of this monster's mini-boss form.
  std::string MiniBossForm;
  // A kill must be reported to analytics.
  bool MonsterKilledEventRequired = false;

  // Keys: CoreLogic/BattleLogic/BattleLogicFields.cpp
  static const Json::Fields<EnemyCommonData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Enemies
