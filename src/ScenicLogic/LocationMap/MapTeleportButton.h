// A teleport button of a map marker: an object with a collider on the map buttons' layer, which the map's
// input surface picks. It fires nothing by itself; the surface raises its press, release and click, and a
// click only while the hero is farther than MinDistanceToTeleport from it on the ground.
#pragma once

#include <string_view>

#include "Common/Signal.h"
#include "Engine/Component.h"

namespace TW::RH::ScenicLogic::LocationMap {

class MapTeleportButton final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.LocationMap.MapTeleportButton";
  // World units on the ground plane from the hero to the button (the map floats its buttons high over the
  // world, so height does not count); a button this near, the place the hero stands at, does not fire.
  static constexpr float MinDistanceToTeleport = 3.0f;

  // No hero, or the hero within MinDistanceToTeleport (inclusive) of the button on the ground.
  [[nodiscard]] bool IsNearTeleportPlace() const;

  Signal<> OnClick;
  Signal<> OnUp;
  Signal<> OnDown;
};

}  // namespace TW::RH::ScenicLogic::LocationMap
