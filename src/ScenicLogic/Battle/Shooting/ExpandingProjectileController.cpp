/*
 * Drives two child transforms apart in mirrored steps and fits a box collider and a line to them.
 * Awake fixes the move per step, which ExpandStep adds to one half and mirrors in x for the other.
 * FixedUpdate only redraws the line, so the halves stand still unless ExpandStep is called.
 */
#include "ScenicLogic/Battle/Shooting/ExpandingProjectileController.h"

#include <algorithm>
#include <cmath>

#include "Engine/GameObject.h"
#include "Engine/World.h"

namespace TW::RH::ScenicLogic::Battle::Shooting {

void ExpandingProjectileController::Awake() {
  boxCollider_ = GetComponent<Engine::Physics::BoxCollider>();
  // Measured with the authored step: the projectile may be made while the game is paused.
  const float step = GetWorld().GetTime().FixedDeltaTime();
  const Vector3 start = projectile1_ ? projectile1_->LocalPosition() : Vector3(0.0f);
  // For a half starting at the origin, maxDistance 10, speed 5 and a step of 0.02 give a fraction
  // of 0.1 and a move of (1, 0, 0).
  velocity_ = start + (Vector3(maxDistance_, 0.0f, 0.0f) - start) * std::clamp(speed_ * step, 0.0f, 1.0f);
}

void ExpandingProjectileController::FixedUpdate() {
  auto* line = lineRenderer_.Get();
  if (line == nullptr || !projectile1_ || !projectile2_) return;
  if (line->PositionCount() < 2) line->SetPositionCount(2);
  line->SetPosition(0, projectile1_->LocalPosition());
  line->SetPosition(1, projectile2_->LocalPosition());
}

void ExpandingProjectileController::ExpandStep() {
  Engine::Transform* first = projectile1_.Get();
  Engine::Transform* second = projectile2_.Get();
  if (boxCollider_ == nullptr || boxCollider_->IsDestroyed() || first == nullptr || second == nullptr) return;
  Vector3 size = boxCollider_->Size();
  if (std::fabs(size.x) >= maxDistance_) return;
  // Uses the positions before this step's move: halves at x = 1 and -1 make the box 2 wide, then
  // move on.
  size.x = std::fabs(first->LocalPosition().x) + std::fabs(second->LocalPosition().x);
  boxCollider_->SetSize(size);
  first->SetLocalPosition(first->LocalPosition() + velocity_);
  second->SetLocalPosition(second->LocalPosition() + Vector3(-velocity_.x, velocity_.y, velocity_.z));
}

void ExpandingProjectileController::ResetHalves() {
  // Leaves the box's width alone; ExpandStep does nothing until that is below maxDistance again.
  if (auto* first = projectile1_.Get()) first->SetLocalPosition(Vector3(0.0f));
  if (auto* second = projectile2_.Get()) second->SetLocalPosition(Vector3(0.0f));
}

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
