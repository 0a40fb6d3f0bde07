// Records of the offers shown as an icon or a window.
#pragma once

#include <string>

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::Offer::Events {

// Show the offer icon, with a countdown when `UseTimer` is set.
struct ShowOfferIconEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string OfferId;
  bool UseTimer = false;

  bool operator==(const ShowOfferIconEvent&) const = default;
};

// Take the offer icon down.
struct HideOfferIconEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string OfferId;

  bool operator==(const HideOfferIconEvent&) const = default;
};

// An offer was dismissed.
struct DiscardOfferEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string OfferId;

  bool operator==(const DiscardOfferEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::Offer::Events
