/*
 * Decides whether the hero stands too close to a teleport button for it to fire.
 */
#include "ScenicLogic/LocationMap/MapTeleportButton.h"

#include "Engine/Transform.h"
#include "ScenicLogic/LocationMap/LocationMapController.h"

namespace TW::RH::ScenicLogic::LocationMap {

// A missing hero counts as near, which keeps the button from firing.
bool MapTeleportButton::IsNearTeleportPlace() const {
  const Engine::Transform* hero = LocationMapController::Hero(GetWorld());
  if (hero == nullptr) return true;
  const Vector3 apart = hero->Position() - GetTransform().Position();
  // Compares squares to avoid a root: offsets of 2 and 2 give 8 <= 9, near; 3 and 1 give 10, not
  // near.
  return apart.x * apart.x + apart.z * apart.z <= MinDistanceToTeleport * MinDistanceToTeleport;
}

}  // namespace TW::RH::ScenicLogic::LocationMap
