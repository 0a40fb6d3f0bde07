#include "ScenicLogic/Battle/Entities/Enemies/PhysicsNavigation.h"

#include <glm/geometric.hpp>

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Random.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

using TW::RH::Common::Vector3;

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

  Engine::Physics::RaycastHit hit;
  if (!physics.SphereCast(start, sphereRadius, offset, hit, length + additionalMaxDistance)) return candidate;
  const Vector3 back = start - hit.point;
  const float backLength = glm::length(back);
  const Vector3 beforeHit = backLength > 0.00001f ? hit.point + back / backLength : hit.point;
  // Along the cast, whichever comes first.
  return glm::dot(beforeHit - origin, direction) < length ? beforeHit : candidate;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
