/*
 * Sets up a trigger sphere and gathers the enemies that enter it. Create finishes the object's
 * placement, layer and collider before it adds the component, and contacts then reach
 * OnTriggerEnter, which passes on only those that survive its body, layer and component checks.
 */
#include "ScenicLogic/Battle/DamageEffect/ScanEnemies.h"

#include "Engine/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Transform.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Common/Layers.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

ScanEnemies& ScanEnemies::Create(Engine::World& world, const Vector3& position, int layer, float radius,
                                 float scale) {
  Engine::GameObject& probe = world.CreateGameObject("ScanEnemy");
  probe.GetTransform().SetPosition(position);
  probe.GetTransform().SetLocalScale({scale, scale, scale});
  // A negative layer leaves the probe on the layer it was created with.
  if (layer >= 0) probe.SetLayer(layer);
  auto& sphere = probe.AddComponent<Engine::Physics::SphereCollider>();
  sphere.SetRadius(radius);
  sphere.SetIsTrigger(true);
  return probe.AddComponent<ScanEnemies>();
}

void ScanEnemies::OnTriggerEnter(Engine::Physics::Collider& other) {
  Engine::Physics::Rigidbody* body = other.AttachedRigidbody();
  if (body == nullptr) return;
  Engine::GameObject& owner = body->GetGameObject();
  if (!TW::RH::ScenicLogic::Common::Layers::IsEnemy(owner.Layer())) return;
  EnemyController* enemy = owner.GetComponent<EnemyController>();
  if (enemy == nullptr) return;
  // Stored before the signal goes out, so a listener that reads Enemies() already finds this enemy
  // as the last entry.
  enemies_.emplace_back(enemy);
  Triggered.Emit(*enemy);
}

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
