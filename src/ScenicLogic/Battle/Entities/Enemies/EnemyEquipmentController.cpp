/*
 * Switches an enemy's gear objects on three signals: an aim or a returned projectile shows them,
 * an attack hides them. The subscriptions capture this, so OnDestroy cuts them before the
 * component goes.
 */
#include "ScenicLogic/Battle/Entities/Enemies/EnemyEquipmentController.h"

#include "ScenicLogic/Battle/Entities/Enemies/EnemyCompanions.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

void EnemyEquipmentController::Start() {
  if (EnemyAnimationController* animation = enemyAnimationController_.Get()) {
    aim_ = animation->OnAim.Connect([this] { ShowObjects(); });
    attack_ = animation->OnAttack.Connect([this] { HideObjects(); });
  }
  if (auto* shooting = GetComponent<IEnemyShootingController>())
    projectileReturned_ = shooting->OnProjectileReturned().Connect([this] { ShowObjects(); });
}

void EnemyEquipmentController::OnDestroy() {
  aim_.Disconnect();
  attack_.Disconnect();
  projectileReturned_.Disconnect();
}

void EnemyEquipmentController::EnableObjects(bool value) {
  for (const auto& handle : objects_) {
    // A slot whose handle resolves to nothing is skipped; the others still switch.
    if (Engine::GameObject* object = handle.Get()) object->SetActive(value);
  }
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
