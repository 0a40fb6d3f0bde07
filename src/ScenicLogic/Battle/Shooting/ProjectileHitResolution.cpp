// What a projectile does when it meets a character, a shield, a wall or the level frame, and the
// prediction of the first wall ahead for the projectiles that meet walls by the wall test.
#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "CoreLogic/BattleLogic/HitInfo.h"
#include "CoreLogic/BattleLogic/Projectiles.h"
#include "Engine/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Transform.h"
#include "Engine/World.h"
#include "ScenicLogic/Audio/CharacterAudioController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileEmitter.h"
#include "ScenicLogic/Common/Layers.h"
#include "ScenicLogic/Common/Vector3Extension.h"
#include "ScenicLogic/Common/Yaw.h"

namespace TW::RH::ScenicLogic::Battle::Shooting {

using CoreLogic::BattleLogic::HitInfoProjectile;
using Engine::Physics::Collider;
using Engine::Physics::RaycastHit;
using Engine::Physics::Rigidbody;

bool ProjectileController::Contains(const std::vector<std::string>& tags, std::string_view value) {
  if (value.empty()) return false;
  return std::find(tags.begin(), tags.end(), value) != tags.end();
}

bool ProjectileController::ProcessTriggerEvent(Collider* other) {
  if (other == nullptr || !armed_) return false;
  // Held: a hit may end the flight, which hands the model back.
  const auto model = projectileModel_;
  Rigidbody* body = other->AttachedRigidbody();
  // The shooter and the character a ricochet just left are not met. Two colliders without bodies are
  // not "the same body".
  if (body != nullptr && (body == shooterRigidbody_.Get() || body == lastTargetRigidbody_.Get()))
    return false;
  const std::string& tag = other->GetGameObject().Tag();
  const Engine::Transform& transform = GetTransform();

  if (IsTargetTag(tag)) {
    Characters::ICharacterController* target = targetCharacterController_.Get();
    Characters::ICharacterController* shooter = shooterCharacterController_.Get();
    if (target != nullptr && shooter != nullptr && shooter->IsEnemyView()) {
      // An enemy's shot hurts the target it was fired at, whichever of its colliders it touched.
      const HitInfoProjectile info(transform.Position(), transform.Forward(),
                                   std::string(shooter->EnemyAssetId()));
      if (auto* receiver = target->ProjectileDamageReceiver()) model->ApplyProjectileDamage(*receiver, info);
      if (auto* audio = target->AudioController()) audio->PlayDamageSound();
    } else {
      if (body == nullptr || std::find(triggeredRigidbodies_.begin(), triggeredRigidbodies_.end(), body) !=
                                 triggeredRigidbodies_.end())
        return false;
      triggeredRigidbodies_.push_back(body);
      auto* character = body->GetGameObject().GetComponentInChildren<Characters::ICharacterController>();
      if (character != nullptr) {
        const Vector3 position = transform.Position();
        const Vector3 forward = transform.Forward();
        const HitInfoProjectile info(position, forward, model.get());
        if (auto* receiver = character->ProjectileDamageReceiver())
          model->ApplyProjectileDamage(*receiver, info);
        if (model->CanKnockBack()) character->KnockBack(position + forward, model->KnockBackDistance());
        if (auto* audio = character->AudioController()) audio->PlayDamageSound();
        if (!armed_) return true;
        if (TryToRicochet(*other)) {
          lastTargetRigidbody_ = body;
          return false;
        }
      }
    }
    if (!armed_) return true;
    if (model->CanPierce()) {
      model->OnPierced();
      return false;
    }
    if (projectile_->IgnoreEnemy || model->CanReturn()) return false;
    Despawn();
    return true;
  }

  if (!IsCollisionTags(tag) || projectile_->IgnoreShield) {
    // Straight and arcing projectiles meet walls through the wall test and the ground check.
    switch (projectile_->Trajectory) {
      case ProjectileTrajectory::Sinusoidal:
      case ProjectileTrajectory::AutoAiming:
      case ProjectileTrajectory::StraightExpandingMove:
        break;
      case ProjectileTrajectory::Straight:
      case ProjectileTrajectory::Parabolic:
      case ProjectileTrajectory::HighParabolic:
        return false;
    }
    const int layer = other->GetGameObject().Layer();
    if (layer != Common::Layers::ObstacleLayer() && layer != Common::Layers::FrameLayer()) return false;
    ShowDespawnEffect();
    Despawn();
    return true;
  }

  // A shield.
  Despawn();
  return true;
}

void ProjectileController::CalculateObstacleHit(ProjectileEmitter* emitter) {
  auto& physics = GetWorld().GetPhysics();
  const Engine::Transform& transform = GetTransform();
  if (emitter != nullptr) {
    const Vector3 position = transform.Position();
    Characters::ICharacterController* target = targetCharacterController_.Get();
    Collider* enemyCollider = target != nullptr && target->IsEnemyView() ? target->EnemyCollider() : nullptr;
    if (enemyCollider != nullptr && !enemyCollider->IsDestroyed()) {
      const Vector3 emitterPosition = emitter->Position();
      const Vector3 enemyPosition = targetCharacterController_.Component()->GetTransform().Position();
      // The enemy stands around the muzzle, or between the shooter and the projectile's start.
      if (enemyCollider->GetBounds().Contains(emitterPosition) ||
          Common::Vector3Extension::SqrDistancSimple(emitterPosition, position) >
              Common::Vector3Extension::SqrDistancSimple(enemyPosition, position)) {
        // A projectile that flies on (a pierce, a ricochet) still learns the wall ahead.
        if (ProcessTriggerEvent(enemyCollider) || !armed_) return;
        emitter = nullptr;
      }
    }
    if (emitter != nullptr) {
      RaycastHit hit;
      if (physics.Linecast(emitter->EmmitPosition(), position, hit, projectileMask_)) {
        if (ProcessTriggerEvent(hit.collider) || !armed_) return;
      }
      if (physics.Linecast(emitter->EmmitPosition(), position, hit, obstacleMask_)) {
        obstacleHit_ = hit;
        SyncFlight();
        ProcessTriggerEvent(hit.collider);
        return;
      }
    }
  }
  RaycastHit hit;
  if (physics.Raycast(transform.Position(), transform.Forward(), hit, Engine::Physics::kInfinity,
                      obstacleMask_)) {
    obstacleHit_ = hit;
  } else {
    // Without a wall ahead there is nothing for the wall test to pass.
    obstacleHit_.reset();
  }
  SyncFlight();
}

bool ProjectileController::IsObstaclePassed(const Vector3& flight) {
  if (!obstacleHit_) return false;
  Engine::Transform& transform = GetGameObject().GetTransform();
  const Vector3 position = transform.Position();
  // A straight mover flies along the forward axis: no second rotation of it.
  const Vector3 forward =
      projectile_->Trajectory == ProjectileTrajectory::Straight ? flight : transform.Forward();
  const Vector3 front = position + forward * (colliderSize_.z * 0.7f);
  const Vector3 toContact = obstacleHit_->point - front;
  const float along = glm::dot(toContact, flight);
  // Still heading for the contact (within 90 degrees): not passed, whatever the lengths.
  static_assert(ObstaclePassedAngle >= 90.0f, "the early answer needs a passed angle of at least 90");
  if (along >= 0.0f) return false;
  const double lengths = std::sqrt(static_cast<double>(glm::dot(toContact, toContact))) *
                         std::sqrt(static_cast<double>(glm::dot(flight, flight)));
  if (lengths < 1e-15) return false;
  // Compared as cosines (the angle falls as the cosine rises), so no arc cosine per step.
  static const double kPassedCosine = std::cos(glm::radians(static_cast<double>(ObstaclePassedAngle)));
  if (static_cast<double>(along) / lengths >= kPassedCosine) return false;

  const auto model = projectileModel_;
  if (model->CanBounce()) {
    Bounce(obstacleHit_->normal);
    model->OnBounced();
    CalculateObstacleHit(nullptr);
  } else {
    ShowDespawnEffect();
    if (model->CanReturn()) {
      model->OnReturn();
      if (const Engine::Component* shooter = shooterCharacterController_.Component()) {
        transform.SetRotation(
            Common::Yaw::Toward(shooter->GetTransform().Position() - position, transform.Rotation()));
      }
    } else if (projectile_->IgnoreFrame) {
      return false;
    } else {
      Despawn();
      return true;
    }
  }
  // The next leg may hit the same characters again.
  triggeredRigidbodies_.clear();
  return false;
}

void ProjectileController::Bounce(const Vector3& normal) {
  Engine::Transform& transform = GetTransform();
  const Vector3 forward = transform.Forward();
  const Vector3 reflected = forward - 2.0f * glm::dot(forward, normal) * normal;
  transform.SetRotation(Common::Yaw::Toward(reflected, transform.Rotation()));
}

void ProjectileController::Ricochet(const Vector3& target) {
  Engine::Transform& transform = GetTransform();
  transform.SetRotation(Common::Yaw::Toward(target - transform.Position(), transform.Rotation()));
  projectileModel_->OnRicochet();
}

bool ProjectileController::TryToRicochet(Collider& fromTarget) {
  if (!projectileModel_->CanRicochet()) {
    lastTargetRigidbody_ = nullptr;
    return false;
  }
  const Vector3 center = fromTarget.GetTransform().Position();
  const int count = GetWorld().GetPhysics().OverlapSphereNonAlloc(
      center, RicochetSearchRadius, NonAllocColliders, Common::Layers::EnemyMask());
  const Rigidbody* fromBody = fromTarget.AttachedRigidbody();
  Collider* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (int i = 0; i < count; ++i) {
    Collider* candidate = NonAllocColliders[static_cast<size_t>(i)];
    if (candidate == &fromTarget || (fromBody != nullptr && candidate->AttachedRigidbody() == fromBody))
      continue;
    const float distance =
        Common::Vector3Extension::SqrDistance(candidate->GetTransform().Position(), center);
    // On equal distances the later one wins.
    if (distance <= nearestDistance) {
      nearestDistance = distance;
      nearest = candidate;
    }
  }
  if (nearest == nullptr) return false;
  Ricochet(nearest->GetTransform().Position());
  CalculateObstacleHit(nullptr);
  triggeredRigidbodies_.clear();
  return true;
}

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
