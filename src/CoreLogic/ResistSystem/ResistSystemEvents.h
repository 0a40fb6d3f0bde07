// Records of the encounters with bosses that resist or are weak to kinds of damage.
#pragma once

#include <string>
#include <vector>

#include "Common/Events/IEvent.h"
#include "CoreLogic/ResistSystem/MobsResistsParams.h"

namespace TW::RH::CoreLogic::ResistSystem {

// A fight with such a boss ended: the boss's tables and the hero's equipment that matched them.
struct ResistibleBossEncounterFinishedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string BossId;
  MobsResistsParams ResistsParams;
  std::vector<ResistWeaponMatchParams> ResistsWeaponMatches;
  std::vector<ResistWeaponMatchParams> WeaknessesWeaponMatches;
  bool IsWin = false;

  bool operator==(const ResistibleBossEncounterFinishedEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::ResistSystem
