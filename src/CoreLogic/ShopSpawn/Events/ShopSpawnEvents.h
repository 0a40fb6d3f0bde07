// Records of the merchant spots of the world.
#pragma once

#include <string>

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::ShopSpawn::Events {

// A merchant spot was bought; its type.
struct ShopBoughtEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Type;

  bool operator==(const ShopBoughtEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::ShopSpawn::Events
