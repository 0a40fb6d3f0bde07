/*
 * Keeps the state and the reset path that the effects share: target, damage applier, trigger tag,
 * colliders and timers. `Init` and `ReturnToPool` both pass through `ResetAll`, which calls the
 * subclass's `ResetValue` before it clears the shared part. Hits go through `Hit`, which hands the
 * target's receiver to the damage applier.
 */
#include "ScenicLogic/Battle/EnvironmentEffect/EEController.h"

#include "CoreLogic/BattleLogic/HitInfo.h"
#include "CoreLogic/Common/Pooling/IPoolItem.h"
#include "Engine/GameObject.h"
#include "Engine/Physics/Rigidbody.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

void EEController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  timers_ = provider.GetService<Engine::Timers::TimerService>();
}

void EEController::OnAwake() {
  battleAssetItem_ = GetComponent<LevelBuilder::BattleAssetItem>();
  std::vector<Engine::Physics::Collider*> colliders;
  GetGameObject().GetComponents(colliders);
  sphereColliders_.assign(colliders.begin(), colliders.end());
  SetActiveCollider(false);
}

void EEController::Init(Characters::CharacterController* target, DamageApplierPtr damageApplier,
                        std::string targetTag) {
  targetCharacterController_ = target;
  damageApplier_ = std::move(damageApplier);
  targetTag_ = std::move(targetTag);
  // Comes after the assignments, so a `ResetValue` override already sees the new target and
  // applier.
  ResetAll();
}

void EEController::ReturnToPool() {
  ResetAll();
  // An applier that is not a pool item is kept until a later `Init` or `SetDamageApplier` replaces
  // it.
  if (auto pooled = std::dynamic_pointer_cast<CoreLogic::Common::Pooling::IPoolItem>(damageApplier_)) {
    // Forgotten first: the pool may hand it out again at once.
    damageApplier_ = nullptr;
    pooled->ReturnToPool();
  }
  if (LevelBuilder::BattleAssetItem* item = battleAssetItem_.Get()) item->ReturnToPool();
}

void EEController::ResetAll() {
  ResetValue();
  SetActiveCollider(false);
  disposables_.Clear();
}

void EEController::SetActiveCollider(bool value) {
  for (const auto& handle : sphereColliders_) {
    Engine::Physics::Collider* collider = handle.Get();
    if (collider == nullptr) continue;
    // The first live collider speaks for all of them: if it already has the wanted state, the loop
    // ends. This relies on the colliders being switched through here and not one by one.
    if (collider->Enabled() == value) break;
    collider->SetEnabled(value);
  }
}

bool EEController::CollidersOn() const {
  for (const auto& handle : sphereColliders_)
    if (const Engine::Physics::Collider* collider = handle.Get()) return collider->Enabled();
  return false;
}

Characters::CharacterController* EEController::TargetCharacterController() const {
  return targetCharacterController_.Get();
}

const std::string& EEController::AssetId() const {
  // Static, because the method returns a reference that must stay valid after the call.
  static const std::string kNone;
  const LevelBuilder::BattleAssetItem* item = battleAssetItem_.Get();
  return item != nullptr ? item->Id() : kNone;
}

void EEController::Hit(Characters::CharacterController& target, const std::string& source) const {
  CoreLogic::BattleLogic::IProjectileDamageReceiver* receiver = target.ProjectileDamageReceiver();
  if (!damageApplier_ || receiver == nullptr) return;
  damageApplier_->ApplyProjectileDamage(*receiver, CoreLogic::BattleLogic::HitInfoProjectile(source));
}

Characters::CharacterController* EEController::CharacterOf(const Engine::Physics::Collider& collider) {
  // Starting at the body's object finds the character even when the collider sits on a different
  // child of it.
  const Engine::Physics::Rigidbody* body = collider.AttachedRigidbody();
  const Engine::GameObject& root = body != nullptr ? body->GetGameObject() : collider.GetGameObject();
  return root.GetComponentInChildren<Characters::CharacterController>(true);
}

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
