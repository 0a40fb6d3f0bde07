// Random destinations that stop short of obstacles, for enemy movement and pets.
#pragma once

#include "Common/Math/Vector.h"

namespace TW::RH::Engine {
class Random;
}
namespace TW::RH::Engine::Physics {
class PhysicsWorld;
}

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

class PhysicsNavigation {
 public:
  // A uniform point of the disc of `randomRadius` around `origin` in the ground plane, unless a sphere of
  // `sphereRadius` cast toward it (over its distance plus `additionalMaxDistance`, against every layer
  // queries meet by default) hits something first: then the point one unit back from the hit toward the
  // cast's start. The answer never lies beyond the random point: with a long extra length the hit can be
  // far past it, and the random point is kept then.
  [[nodiscard]] static Vector3 GetRandomPositionWithBoundCheck(Engine::Physics::PhysicsWorld& physics,
                                                               Engine::Random& random, const Vector3& origin,
                                                               float randomRadius, float sphereRadius,
                                                               float additionalMaxDistance);
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
