// `IProjectileMove`: the path one flight follows. Each physics step the projectile asks its mover for the
// next position and rotation and applies both; the mover works on the projectile's own transform and
// owns nothing. One new mover per arming.
#pragma once

#include "Common/Math/Vector.h"
#include "Engine/Time.h"
#include "ScenicLogic/Battle/Shooting/Projectile.h"

namespace TW::RH::ScenicLogic::Battle::Shooting {

// The length of the physics step in seconds of game time (0 while the game is paused).
[[nodiscard]] inline float PhysicsStepSeconds(const Engine::Time& time) {
  return time.FixedDeltaTime() * time.TimeScale();
}

class IProjectileMove {
 public:
  virtual ~IProjectileMove() = default;

  // The projectile's position now.
  [[nodiscard]] virtual Vector3 Position() const = 0;
  // The direction the ray fan and the wall test look along.
  [[nodiscard]] virtual Vector3 Direction() const = 0;
  // The next position toward `targetPosition` at `projectileSpeed` units per second.
  [[nodiscard]] virtual Vector3 MovePosition(const Vector3& targetPosition, float projectileSpeed) = 0;
  // The next rotation, facing `lookPoint` (the new position, or the shooter while returning).
  [[nodiscard]] virtual TW::RH::Common::Quaternion MoveRotation(const Vector3& lookPoint,
                                                                ProjectileRotation rotationType) = 0;
  // After each step, at activation and at the end of the flight.
  virtual void OnMoved() {}
  virtual void OnMoveStarted() {}
  virtual void OnMoveEnd() {}
};

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
