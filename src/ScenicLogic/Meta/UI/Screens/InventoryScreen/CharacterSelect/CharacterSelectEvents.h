// Records of the hero selection panel.
#pragma once

#include "Common/Events/IEvent.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::CharacterSelect {

// The current hero was changed; the battle reloads with it.
struct HeroGlobalChangedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const HeroGlobalChangedEvent&) const = default;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::CharacterSelect
