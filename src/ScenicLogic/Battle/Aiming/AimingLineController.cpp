/*
 * Computes an aim line by casting rays on the ground plane and hands its points to the line
 * renderer. SetParams picks the mode: with tracking, later UpdateParams calls rebuild the line;
 * without it, PlayAnimation reads the first two points back and moves the second one by a tween.
 * The tween's callbacks use this object's progress_, so the tween has to be killed before the
 * object goes.
 */
#include "ScenicLogic/Battle/Aiming/AimingLineController.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/GameObject.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/World.h"
#include "ScenicLogic/Common/Layers.h"
#include "ScenicLogic/Common/Yaw.h"

namespace TW::RH::ScenicLogic::Battle::Aiming {

namespace {

// A ray continued from a wall contact starts this far off it, so that it does not meet that wall again.
constexpr float kContactOffset = 1e-3f;

}  // namespace

void AimingLineController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void AimingLineController::OnDestroy() {
  // The tween manager is shared and can outlive this object, while the tween's callbacks hold a
  // bare this.
  KillAnimation();
}

void AimingLineController::Spawn() {
  GetGameObject().SetActive(true);
}

void AimingLineController::Despawn() {
  GetGameObject().SetActive(false);
}

void AimingLineController::SetParams(const Vector3& start, const Vector3& target,
                                     const AimingSettings& aimingSettings,
                                     const Shooting::ProjectileSettings& projectileSettings,
                                     bool updateTargetPosition) {
  updateTargetPosition_ = updateTargetPosition;
  RebuildLinePoints(start, target, projectileSettings);
  if (updateTargetPosition_) return;
  const Engine::Rendering::LineRenderer* line = lineRenderer_.Get();
  if (line == nullptr) return;
  PlayAnimation(line->GetPosition(0), line->GetPosition(1), aimingSettings.Duration(), 0.0f);
}

void AimingLineController::UpdateParams(const Vector3& start, const Vector3& target,
                                        const Shooting::ProjectileSettings& projectileSettings) {
  // Without tracking a rebuild would overwrite the point the tween is moving, so the call is
  // ignored.
  if (!updateTargetPosition_) return;
  RebuildLinePoints(start, target, projectileSettings);
}

void AimingLineController::StartAnimation(const Vector3& lineStart, const Vector3& lineEnd, float duration) {
  PlayAnimation(lineStart, lineEnd, duration, 0.0f);
}

// Static, with physics and masks passed in, so the path depends on its arguments and not on a
// controller's state.
std::vector<Vector3> AimingLineController::BuildPoints(Engine::Physics::PhysicsWorld& physics,
                                                       const Vector3& start, const Vector3& target,
                                                       const Shooting::ProjectileSettings& projectileSettings,
                                                       uint32_t obstacleMask, uint32_t frameMask) {
  const Shooting::Projectile* projectile = projectileSettings.Projectile();
  const int bounces = projectile != nullptr ? projectile->WholeBounceCount() : 0;
  Vector3 direction = Common::Yaw::Turn(target - start, projectileSettings.Angle());
  // Height is dropped before normalising, so the unit length is measured on the plane: (3, 4, 4)
  // becomes (3, 0, 4) with length 5, then (0.6, 0, 0.8).
  direction.y = 0.0f;
  const float length = glm::length(direction);
  // A start and target that nearly coincide give zero here instead of a division by almost
  // nothing.
  direction = length > 1e-5f ? direction / length : Vector3(0.0f);

  std::vector<Vector3> points{start};
  // Nowhere to point: the line is its start alone.
  if (direction == Vector3(0.0f)) return points;
  const bool ignoreObstacle = projectile != nullptr && projectile->IgnoreObstacle;
  // Two bounces mean up to three rays and four points. A projectile that ignores obstacles gets a
  // single ray to the frame, whatever its bounce count.
  const int rays = ignoreObstacle ? 1 : bounces + 1;
  const uint32_t mask = ignoreObstacle ? frameMask : obstacleMask;
  Vector3 from = start;
  for (int ray = 0; ray < rays; ++ray) {
    Engine::Physics::RaycastHit hit;
    // Flattening a reflection can shorten it, so the direction is normalised again for each ray. A
    // wall leaning at 45 degrees can reflect a level ray straight up, which leaves zero on the
    // plane and ends the line.
    const Vector3 unit = glm::length(direction) > 1e-6f ? glm::normalize(direction) : Vector3(0.0f);
    if (unit == Vector3(0.0f)) break;
    // The first ray starts exactly at the start point; only continued rays are moved off their
    // contact.
    if (!physics.Raycast(from + unit * (ray == 0 ? 0.0f : kContactOffset), unit, hit,
                         Engine::Physics::kInfinity, mask)) {
      points.push_back(from + unit * MaxLineLength);
      break;
    }
    points.push_back(hit.point);
    from = hit.point;
    // Mirrors the direction about the wall's normal: (0.6, 0, 0.8) against (-1, 0, 0) has a dot
    // product of -0.6 and becomes (-0.6, 0, 0.8).
    direction = direction - 2.0f * glm::dot(direction, hit.normal) * hit.normal;
    // The flight stays on the ground plane: the reflected direction keeps no height.
    direction.y = 0.0f;
  }
  return points;
}

void AimingLineController::RebuildLinePoints(const Vector3& start, const Vector3& target,
                                             const Shooting::ProjectileSettings& projectileSettings) {
  Engine::Rendering::LineRenderer* line = lineRenderer_.Get();
  if (line == nullptr) return;
  // The frame is part of the obstacle mask too, so an ordinary projectile's line bends at both,
  // while the second mask holds the frame alone.
  line->SetPositions(BuildPoints(GetWorld().GetPhysics(), start, target, projectileSettings,
                                 Common::Layers::ObstacleMask() | Common::Layers::FrameMask(),
                                 Common::Layers::FrameMask()));
}

void AimingLineController::PlayAnimation(const Vector3& lineStart, const Vector3& lineEnd, float duration,
                                         float elapsed) {
  // Comes before the early return, so an earlier growth stops even when the new call has nothing
  // to animate.
  KillAnimation();
  Engine::Rendering::LineRenderer* line = lineRenderer_.Get();
  // A line of its start alone has no point to grow.
  if (duration <= 0.0f || line == nullptr || line->PositionCount() < 2) return;
  // The renderer is looked up through the handle at each step, so a renderer destroyed during the
  // growth is skipped.
  const Engine::Handle<Engine::Rendering::LineRenderer> handle(line);
  const auto place = [handle, lineStart, lineEnd](float progress) {
    if (Engine::Rendering::LineRenderer* drawn = handle.Get())
      drawn->SetPosition(1, lineStart + (lineEnd - lineStart) * std::clamp(progress, 0.0f, 1.0f));
  };
  // Progress runs from 0 to 1, where 1 is the full segment; at 0.25 a segment from x = 0 to x = 8
  // ends at x = 2.
  progress_ = elapsed / duration;
  // Without tweens the line shows whole at once.
  place(tweens_ ? progress_ : 1.0f);
  if (!tweens_) return;
  // The tween reads its starting value through the first callback, so progress_ must be set before
  // this call.
  tweenAnimation_ = tweens_->To<float>([this] { return progress_; },
                                       [this, place](const float& value) {
                                         progress_ = value;
                                         place(value);
                                       },
                                       1.0f, duration);
}

void AimingLineController::KillAnimation() {
  if (tweenAnimation_.IsActive()) tweenAnimation_.Kill();
  // Resetting the handle leaves IsAnimating false and makes a repeated kill harmless.
  tweenAnimation_ = {};
}

}  // namespace TW::RH::ScenicLogic::Battle::Aiming
