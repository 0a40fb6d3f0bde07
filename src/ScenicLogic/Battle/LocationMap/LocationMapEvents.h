// Records of the location map's teleports.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Common/Events/IEvent.h"

namespace TW::RH::Engine {
class Transform;
}

namespace TW::RH::ScenicLogic::Battle::LocationMap {

// The player asks to teleport. The target is held weakly: a destroyed target reads as none.
struct TryTeleportEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::weak_ptr<TW::RH::Engine::Transform> TeleportTransform;
  // The price in the currency `HomewardBone`.
  int64_t TeleportCost = 0;
  // "hub" or "dungeon".
  std::string LocationType;

  friend bool operator==(const TryTeleportEvent& a, const TryTeleportEvent& b) {
    const bool sameTarget = !a.TeleportTransform.owner_before(b.TeleportTransform) &&
                            !b.TeleportTransform.owner_before(a.TeleportTransform);
    return sameTarget && a.TeleportCost == b.TeleportCost && a.LocationType == b.LocationType;
  }
};

}  // namespace TW::RH::ScenicLogic::Battle::LocationMap
