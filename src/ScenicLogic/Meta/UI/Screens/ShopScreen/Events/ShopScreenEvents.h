// Records of the premium chest opening.
#pragma once

#include "Common/Events/IEvent.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::ShopScreen::Events {

// A premium chest model's opening animation reached its opened point.
struct PremiumChestOpeningCompleteEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const PremiumChestOpeningCompleteEvent&) const = default;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::ShopScreen::Events
