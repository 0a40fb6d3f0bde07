// Records of the location map.
#pragma once

#include <string>

#include "Common/Events/IEvent.h"

namespace TamberWorks {

// A confirmed teleport was carried out: "hub", "dungeon" or the id of the chapter reached.
struct MapLocationTeleportEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string LocationType;

  bool operator==(const MapLocationTeleportEvent&) const = default;
};

// The player bought teleport currency from the location map's offer.
struct MapOfferCurrencyExchangeSuccessEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const MapOfferCurrencyExchangeSuccessEvent&) const = default;
};

}  // namespace TamberWorks
