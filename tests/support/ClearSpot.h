// A spot beside a trigger zone of the world that lies in no trigger zone, so that a played test stepping
// the hero off a pad there and back onto it crosses no other zone (whose window would then come first).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Common/Math/Vector.h"
#include "Engine/Physics/Collider.h"
#include "Engine/World.h"

namespace TW::RH::Tests {

// `distance` south, north, east or west of `zone`, or twice or three times as far (the first that is clear).
inline Common::Vector3 ClearSpotBeside(Engine::World& world, const Common::Vector3& zone,
                                       float distance = 4.0f) {
  std::vector<Engine::Physics::BoxCollider*> boxes;
  world.FindObjectsOfType(boxes);
  const auto inAZone = [&](const Common::Vector3& at) {
    for (const auto* box : boxes) {
      if (!box->IsTrigger() || !box->GetGameObject().ActiveInHierarchy() ||
          box->GetGameObject().CompareTag("Player"))
        continue;
      const Common::Vector3 centre = box->GetTransform().Position() + box->Center();
      // The hero's own half-width on top.
      if (std::abs(at.x - centre.x) < box->Size().x / 2 + 0.5f &&
          std::abs(at.z - centre.z) < box->Size().z / 2 + 0.5f)
        return true;
    }
    return false;
  };
  for (const float away : {distance, 2.0f * distance, 3.0f * distance})
    for (const Common::Vector3& offset :
         {Common::Vector3(0.0f, 0.0f, -away), Common::Vector3(0.0f, 0.0f, away),
          Common::Vector3(away, 0.0f, 0.0f), Common::Vector3(-away, 0.0f, 0.0f)})
      if (!inAZone(zone + offset)) return zone + offset;
  ADD_FAILURE() << "no spot beside the zone lies clear of the others";
  return zone + Common::Vector3(0.0f, 0.0f, -distance);
}

}  // namespace TW::RH::Tests
