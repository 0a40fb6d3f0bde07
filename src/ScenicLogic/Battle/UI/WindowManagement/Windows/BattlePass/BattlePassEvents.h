// Records of the battle pass window.
#pragma once

#include <string>

#include "Common/Events/IEvent.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass {

// Show a battle pass reward's information: its icon (a sprite id, empty for none) and the localisation keys
// of its name and description.
struct BattlePassInfoPopUpShowEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Icon;
  std::string RewardNameLocalizationKey;
  std::string RewardDescriptionLocalizationKey;

  bool operator==(const BattlePassInfoPopUpShowEvent&) const = default;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass
