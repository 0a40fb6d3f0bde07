// Records of the offering characters.
#pragma once

#include "Common/Events/IEvent.h"
#include "CoreLogic/BattleLogic/NpcManagement/NpcType.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Npcs {

// The developer panel calls an offering character.
struct ShowNpcEvent_Debug {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  TW::RH::CoreLogic::BattleLogic::NpcManagement::NpcType NpcType{};

  bool operator==(const ShowNpcEvent_Debug&) const = default;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Npcs
