/*
 * Judges whether a shooter's view of an enemy is blocked, from the layer of the first collider a
 * flattened ray meets.
 */
#include "ScenicLogic/TamberWorks/EnemyTargetSelector.h"

#include <cstdint>

#include "ScenicLogic/Common/Layers.h"

namespace TamberWorks {

using TW::RH::ScenicLogic::Common::Layers;

bool CheckForObstacle(TW::RH::Engine::Physics::PhysicsWorld& physics,
                      const TW::RH::Common::Vector3& emitterPosition,
                      const TW::RH::Common::Vector3& enemyPosition, float range) {
  const TW::RH::Common::Vector3 direction{enemyPosition.x - emitterPosition.x, 0.0f,
                                          enemyPosition.z - emitterPosition.z};
  const int obstacle = Layers::ObstacleLayer();
  // A negative obstacle layer adds no bit, as shifting by it would be undefined; a layer of 8
  // would add 256.
  const uint32_t mask = Layers::EnemyMask() | (obstacle >= 0 ? 1u << obstacle : 0u);
  TW::RH::Engine::Physics::RaycastHit hit;
  if (!physics.Raycast(emitterPosition, direction, hit, range, mask)) return true;
  return !Layers::IsEnemy(hit.layer);
}

}  // namespace TamberWorks
