// A row of the enemy tag table: what monsters carrying the tag resist and are weak to.
#pragma once

#include <string>

#include "Common/Json/Fields.h"
#include "CoreLogic/ResistSystem/MobsResistsParams.h"

namespace TW::RH::CoreLogic::BattleLogic {

struct MobsTagsData {
  // Matched against the tags of the monster rows.
  std::string Tag;
  // Damage-kind id ("physical", or an active-effect id) to the fraction of a hit taken off.
  ResistSystem::ResistTable Resistance;
  // Damage-kind id to the fraction of a hit added.
  ResistSystem::ResistTable Weakness;

  // Keys: CoreLogic/BattleLogic/BattleLogicFields.cpp
  static const Json::Fields<MobsTagsData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::BattleLogic
