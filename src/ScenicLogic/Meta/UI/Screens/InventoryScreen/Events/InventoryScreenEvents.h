// Records of the inventory screen's skins panel.
#pragma once

#include <string>

#include "Common/Events/IEvent.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::Events {

// A skin was tapped: preview that hero in that skin (the skin need not be owned).
struct HeroSkinSelectedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string HeroId;
  std::string SkinId;

  bool operator==(const HeroSkinSelectedEvent&) const = default;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::Events
