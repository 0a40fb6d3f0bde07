/*
 * Turns trigger contacts into hits on enemies. Each part forwards the colliders that enter it
 * through its signal, and the container listens to its parts between Activate and Deactivate.
 * Inject supplies the services a contact is answered with; until it has run, the health reference
 * is null and contacts are dropped.
 */
#include "ScenicLogic/Battle/Abilities/EffectContainer.h"

#include "Engine/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"

namespace TW::RH::ScenicLogic::Battle::Abilities {

void ColliderElement::Start() {
  // A part without a body is left as it is.
  if (auto* body = GetComponent<Engine::Physics::Rigidbody>()) body->Destroy();
}

void EffectContainer::Inject(
    std::shared_ptr<CoreLogic::Characteristics::IBaseHealthCharacteristic> healthCharacteristic,
    std::shared_ptr<CoreLogic::BattleLogic::ActiveEffects::IEffectApplier> effectApplier,
    std::shared_ptr<CoreLogic::BattleLogic::ICollisionDamageApplier> collisionDamageApplier,
    const CoreLogic::BattleLogic::ActiveEffects::ActiveEffectData& effectData, std::string abilityId) {
  healthCharacteristic_ = std::move(healthCharacteristic);
  effectApplier_ = std::move(effectApplier);
  collisionDamageApplier_ = std::move(collisionDamageApplier);
  effectData_ = effectData;
  abilityId_ = std::move(abilityId);
}

void EffectContainer::Activate() {
  GetGameObject().SetActive(true);
  // Clearing first keeps a repeated Activate from storing two connections per part, which would
  // report one entry twice.
  triggered_.clear();
  for (const auto& handle : elements_) {
    // Handles whose part is gone are skipped, so an area with no living part is shown but IsActive
    // stays false.
    if (ColliderElement* element = handle.Get())
      triggered_.push_back(
          element->Triggered.Connect([this](Engine::Physics::Collider& other) { OnTriggered(other); }));
  }
}

void EffectContainer::Deactivate() {
  triggered_.clear();
  // OnDestroy also comes through here, and then the object must not be touched any more.
  if (!IsDestroyed()) GetGameObject().SetActive(false);
}

void EffectContainer::OnTriggered(Engine::Physics::Collider& other) {
  // A hero who is dead or still rising deals nothing, even though the area's triggers keep
  // reporting.
  if (!healthCharacteristic_ || !healthCharacteristic_->IsAlive() || healthCharacteristic_->IsRising())
    return;
  auto* enemy = other.GetComponent<Entities::Enemies::EnemyController>();
  if (enemy == nullptr || enemy->Character() == nullptr) return;
  // The effect and the collision hit are independent: a missing applier or receiver for one does
  // not hold back the other.
  if (effectApplier_) {
    if (const auto receiver = enemy->Character()->AsEffectReceiver())
      effectApplier_->ApplyEffect(receiver, {abilityId_, effectData_.ID()});
  }
  if (collisionDamageApplier_) {
    if (CoreLogic::BattleLogic::ICollisionDamageReciever* receiver = enemy->CollisionDamageReceiver())
      collisionDamageApplier_->ApplyCollisionHit(*receiver, effectData_.ID(), effectKind_);
  }
}

}  // namespace TW::RH::ScenicLogic::Battle::Abilities
