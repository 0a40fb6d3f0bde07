/*
 * Runs a timed sequence on the game clock that leads to one ray cast against the enemy layers.
 * `Init` resets the effect and starts a chain: the start delay, then the visual together with two
 * timers, one leading to `Strike` through a fixed physics step and one to `ReturnToPool`. A reset
 * cancels whatever part of the chain is still pending.
 */
#include "ScenicLogic/Battle/EnvironmentEffect/CollisionEEController.h"

#include <algorithm>
#include <span>

#include "CoreLogic/BattleLogic/HitInfo.h"
#include "Engine/GameObject.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Common/Layers.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

using Engine::Tasks::TimeKind;

std::array<Engine::Physics::RaycastHit, CollisionEEController::kRayHitCapacity>
    CollisionEEController::NonAllocCollidersCache{};

void CollisionEEController::Init(Characters::CharacterController* target, DamageApplierPtr damageApplier) {
  // Resets the effect, which clears `disposables_`; timers added before this call would be lost.
  EEController::Init(target, std::move(damageApplier), std::string(Common::Layers::PlayerTag));
  if (!timers_) return;
  const double build = static_cast<double>(startDuration_) + resizeDuration_ + damageDelay_;
  disposables_.Add(timers_->After(startDelay_, TimeKind::Game, [this, build] {
    if (Characters::FxController* fx = fxController_.Get()) fx->Play(nullptr);
    disposables_.Add(timers_->After(build, TimeKind::Game, [this] {
      // The ray is cast on the next physics step; a reset before then calls it off.
      strikeStep_ = timers_->EveryFixedStep([this] {
        // The fixed-step callback repeats, so it ends itself in order to strike once.
        strikeStep_.Dispose();
        Strike();
      });
    }));
    // Counted from the visual, not from the strike: by default 1.5 + 0.5 = 2 s.
    disposables_.Add(timers_->After(build + finishDelay_, TimeKind::Game, [this] { ReturnToPool(); }));
  }));
}

void CollisionEEController::ResetValue() {
  EEController::ResetValue();
  // Held outside `disposables_`, so clearing that list in `ResetAll` does not reach it.
  strikeStep_.Dispose();
}

void CollisionEEController::Strike() {
  const Engine::Transform* ray = rayTransform_.Get();
  if (ray == nullptr) ray = &GetTransform();
  const int count = GetWorld().GetPhysics().RaycastNonAlloc(ray->Position(), ray->Forward(),
                                                            std::span(NonAllocCollidersCache),
                                                            raycastDistance_, Common::Layers::EnemyMask());
  struck_.clear();
  // Only the first `count` entries belong to this cast; the rest of the shared buffer may hold
  // hits of earlier ones.
  for (int i = 0; i < count; ++i) {
    const Engine::Physics::Collider* collider = NonAllocCollidersCache[static_cast<size_t>(i)].collider;
    if (collider == nullptr) continue;
    auto* enemy = collider->GetComponent<Characters::CharacterController>();
    if (enemy == nullptr || !enemy->IsEnemyView()) continue;
    if (std::find(struck_.begin(), struck_.end(), enemy) != struck_.end()) continue;
    struck_.push_back(enemy);
    static const std::string kSource(kHitSource);
    Hit(*enemy, kSource);
  }
}

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
