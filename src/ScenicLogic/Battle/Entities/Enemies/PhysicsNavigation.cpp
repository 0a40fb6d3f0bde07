#include "ScenicLogic/Battle/Entities/Enemies/PhysicsNavigation.h"

#include <glm/geometric.hpp>

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Random.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

Vector3 PhysicsNavigation::GetRandomPositionWithBoundCheck(Engine::Physics::PhysicsWorld& physics,
                                                           Engine::Random& random, const Vector3& origin,
                                                           float randomRadius, float sphereRadius,
                                                           float additionalMaxDistance) {
  const TW::RH::Common::Vector2 disc = random.InsideUnitCircle() * randomRadius;
  const Vector3 offset(disc.x, 0.0f, disc.y);
  const Vector3 candidate = origin + offset;
  const float length = glm::length(offset);
  const Vector3 direction = length > 0.00001f ? offset / length : Vector3(0.0f);
  const Vector3 start = origin + 0.25f * direction;

  // Whichever comes first along the cast: the random point, or one unit short of what the way meets.
  Vector3 result = candidate;
  float along = length;
  const auto stopShortOf = [&](const Engine::Physics::RaycastHit& hit, const Vector3& from) {
    const Vector3 back = from - hit.point;
    const float backLength = glm::length(back);
    const Vector3 beforeHit = backLength > 0.00001f ? hit.point + back / backLength : hit.point;
    const float at = glm::dot(beforeHit - origin, direction);
    if (at < along) {
      along = at;
      result = beforeHit;
    }
  };
  const float reach = length + additionalMaxDistance;
  Engine::Physics::RaycastHit hit;
  if (physics.SphereCast(start, sphereRadius, offset, hit, reach)) stopShortOf(hit, start);
  // The sphere does not meet what it already touches at its start; a ray from the centre still meets a
  // wall the enemy stands against, so no move passes through it.
  if (physics.Raycast(origin, offset, hit, reach)) stopShortOf(hit, origin);
  return result;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
