/*
 * Reads position and direction from the live transform, with fixed fallbacks once the component is
 * destroyed.
 */
#include "ScenicLogic/Battle/Shooting/ProjectileEmitter.h"

#include "Engine/Random.h"
#include "Engine/Transform.h"
#include "Engine/World.h"

namespace TW::RH::ScenicLogic::Battle::Shooting {

Vector3 ProjectileEmitter::Position() const {
  if (IsDestroyed()) return Vector3(0.0f);
  return GetTransform().Position();
}

Vector3 ProjectileEmitter::EmmitPosition() {
  if (IsDestroyed()) return Vector3(0.0f);
  const Vector3 position = GetTransform().Position();
  // A zero radius draws nothing from the world's random source.
  if (radius_ == 0.0f) return position;
  const TW::RH::Common::Vector2 offset = GetWorld().GetRandom().InsideUnitCircle();
  // The circle's y becomes world z: radius 2 with offset (0.5, -0.25) shifts the point by (1, 0,
  // -0.5).
  return position + Vector3(offset.x * radius_, 0.0f, offset.y * radius_);
}

Vector3 ProjectileEmitter::Forward() const {
  if (IsDestroyed()) return Vector3(0.0f, 0.0f, 1.0f);
  return GetTransform().Forward();
}

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
