/*
 * Both effects only store the return action in `Run` and act when the carrier dies. The bomb
 * queries the physics world around the carrier, hits each distinct enemy, then starts its visual
 * without waiting for it; the visual's end callback returns it to the pool and invokes the return
 * action. The nova passes its model's damage applier to the carrier's holy-effect controller and
 * spawns nothing itself.
 */
#include "ScenicLogic/Battle/DamageEffect/DeathExplosionEffects.h"

#include <algorithm>
#include <span>

#include "Engine/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/Characters/IFxController.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffectMetaController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyCompanions.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Common/Layers.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

DeathBombEffect::DeathBombEffect(const DamageEffectData& data) : DamageEffectOf(data) {}

void DeathBombEffect::Run(const SpawnPoint& /*spawnPoint*/, ReturnAction returnAction) {
  returnAction_ = std::move(returnAction);
}

// The hits are dealt before the visual is requested, so they do not depend on it loading. With no
// other collider in range there is no visual either.
void DeathBombEffect::StartEnemyEffect() {
  Characters::CharacterController* carrier = CharacterController();
  if (carrier == nullptr) return;
  // Held through the blast: the return action drops the controller's reference.
  const auto self = shared_from_this();
  const Vector3 position = carrier->GetTransform().Position();
  const auto* own = carrier->GetComponent<Engine::Physics::Collider>();
  const Engine::Physics::Rigidbody* ownBody = own != nullptr ? own->AttachedRigidbody() : nullptr;
  // The limit counts colliders, not enemies, and the carrier's own take up slots too: if it has 2
  // in range, at most 8 of the 10 are left for others.
  const int found = carrier->GetWorld().GetPhysics().OverlapSphereNonAlloc(
      position, kRadius, std::span<Engine::Physics::Collider*>(hitColliders_), Common::Layers::EnemyMask());
  // The carrier's own colliders do not count, and an enemy with several colliders is struck once.
  std::array<const Entities::Enemies::EnemyController*, kBufferSize> struck{};
  // Grows at most once per collider found, so it cannot pass the buffer size. Colliders of enemies
  // A, A, B give two entries and two hits.
  size_t struckCount = 0;
  bool other = false;
  for (int i = 0; i < found; ++i) {
    Engine::Physics::Collider* collider = hitColliders_[static_cast<size_t>(i)];
    // The buffer is a member, so each slot is cleared as it is read and no collider pointer is
    // left behind after the blast.
    hitColliders_[static_cast<size_t>(i)] = nullptr;
    if (collider == nullptr) continue;
    // Matching by rigidbody skips all the carrier's colliders attached to that body, not just the
    // one `GetComponent` returned.
    if (ownBody != nullptr && collider->AttachedRigidbody() == ownBody) continue;
    // Set before the enemy lookup: a foreign collider without an `EnemyController` takes no hit
    // but still lets the visual play.
    other = true;
    auto* enemy = collider->GetComponent<Entities::Enemies::EnemyController>();
    if (enemy == nullptr ||
        std::find(struck.begin(), struck.begin() + struckCount, enemy) != struck.begin() + struckCount)
      continue;
    struck[struckCount++] = enemy;
    SetEnemyEffect(*enemy);
  }
  if (!other) return;
  Engine::Tasks::Forget(PlayVisualEffect(SpawnPoint{position, &carrier->GetTransform()}));
}

void DeathBombEffect::SetEnemyEffect(Characters::CharacterController& enemy) {
  const auto model = Model();
  auto* receiver = enemy.Model();
  if (model && receiver != nullptr) model->Invoke(*receiver);
}

Engine::Tasks::Task<void> DeathBombEffect::PlayVisualEffect(SpawnPoint spawnPoint) {
  // The caller's own reference ends when `StartEnemyEffect` returns, which can be while this
  // coroutine is still waiting for the visual.
  const auto self = shared_from_this();
  DamageEffectMetaController* meta = DamageEffectMetaController::Instance();
  if (meta == nullptr) co_return;
  auto visual = co_await meta->SpawnAsync(std::string(kVisual), spawnPoint);
  // Null means the controller went away during the spawn.
  if (!visual) co_return;
  auto* fx = visual->GetComponentInChildren<Characters::IFxController>(true);
  // The visual is handed back before the throw, or it would stay out of its pool.
  if (fx == nullptr) {
    visual->ReturnToPool();
    throw std::runtime_error("The \"DeathBomb\" visual has no effect player");
  }
  // The carrier's holder lets go of the effect at its next change while the blast still plays: the
  // effect player's callback holds the effect until the blast is over.
  fx->Play([bomb = std::static_pointer_cast<DeathBombEffect>(self), visual] {
    visual->ReturnToPool();
    bomb->InvokeReturnAction();
  });
}

// ---- the nova ----

DeathNovaEffect::DeathNovaEffect(const DamageEffectData& data)
    : DamageEffectOf(data),
      holyTouchHolder_(dynamic_cast<Entities::Enemies::IHolyTouchHolder*>(CharacterController())) {}

void DeathNovaEffect::Run(const SpawnPoint& /*spawnPoint*/, ReturnAction returnAction) {
  // Never invoked: the nova leaves the carrier's list when its effects are cleared.
  returnAction_ = std::move(returnAction);
}

// The holder is the carrier seen through another interface, so the carrier is checked before the
// holder is used. No hit sets off this volley, hence the null projectile info.
void DeathNovaEffect::CarrierDied() {
  if (holyTouchHolder_ == nullptr || CharacterController() == nullptr) return;
  Entities::Enemies::IHolyEffectController* holy = holyTouchHolder_->HolyEffectController();
  const auto model = Model();
  if (holy != nullptr && model) holy->InvokeDeathNova(model->GetDamageApplier(), nullptr);
}

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
