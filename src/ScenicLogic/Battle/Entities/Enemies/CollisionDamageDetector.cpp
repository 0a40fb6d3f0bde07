/*
 * Turns trigger contacts with colliders that carry the player tag into SetCollisionDamage calls on
 * the enemy: one on entry, then one per timer tick until exit or disabling ends the subscription.
 */
#include "ScenicLogic/Battle/Entities/Enemies/CollisionDamageDetector.h"

#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/Physics/Collider.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Common/Layers.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

void CollisionDamageDetector::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  timers_ = provider.GetService<Engine::Timers::TimerService>();
}

void CollisionDamageDetector::OnTriggerEnter(Engine::Physics::Collider& other) {
  if (!other.GetGameObject().CompareTag(Common::Layers::PlayerTag)) return;
  if (EnemyController* enemy = enemy_.Get()) enemy->SetCollisionDamage();
  StartPeriodicDamage();
}

void CollisionDamageDetector::OnTriggerExit(Engine::Physics::Collider& other) {
  if (other.GetGameObject().CompareTag(Common::Layers::PlayerTag)) StopPeriodicDamage();
}

void CollisionDamageDetector::StartPeriodicDamage() {
  // Drops any running timer first, so a repeated entry leaves one timer ticking, not two.
  disposable_.Dispose();
  if (!timers_) return;
  disposable_ = timers_->Every(DamagePeriod, Engine::Tasks::TimeKind::Game, [this] {
    // The handle is resolved again on each tick, so once the enemy is gone a tick does nothing.
    if (EnemyController* enemy = enemy_.Get()) enemy->SetCollisionDamage();
  });
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
