#include "ScenicLogic/LocationMap/MapTeleportButton.h"

#include <glm/geometric.hpp>

#include "Engine/Transform.h"
#include "ScenicLogic/LocationMap/LocationMapController.h"

namespace TW::RH::ScenicLogic::LocationMap {

bool MapTeleportButton::IsNearTeleportPlace() const {
  const Engine::Transform* hero = LocationMapController::Hero(GetWorld());
  if (hero == nullptr) return true;
  return glm::distance(hero->Position(), GetTransform().Position()) <= MinDistanceToTeleport;
}

}  // namespace TW::RH::ScenicLogic::LocationMap
