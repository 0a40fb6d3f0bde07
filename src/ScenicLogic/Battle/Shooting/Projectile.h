// `Projectile`: the authoring asset describing how one kind of projectile flies and ends, shared by every
// shooter that fires it (content "Shooting/Projectiles/<name>"). Not the rules-side projectile of a shot,
// which shooting reaches as CoreLogic::BattleLogic::SimpleProjectile.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Common/MathUtils.h"

namespace TW::RH::ScenicLogic::Battle::Shooting {

enum class ProjectileTrajectory : int32_t {
  Straight = 0,
  Parabolic = 1,
  HighParabolic = 2,
  Sinusoidal = 3,
  AutoAiming = 4,
  StraightExpandingMove = 5
};

// How a projectile on a parabolic or sinusoidal path is turned.
enum class ProjectileRotation : int32_t { None = 0, TrajectoryYOnly = 1, Trajectory = 2 };

struct Projectile {
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Shooting.Projectile";

  // The object template shooters take from the pool "Projectiles" under this name.
  std::string Asset;
  // Units per second, before the shooter's speed multiplier.
  float Speed = 0.0f;
  ProjectileTrajectory Trajectory = ProjectileTrajectory::Straight;
  // Wall bounces; truncated toward zero where a whole number is needed (WholeBounceCount).
  float BounceCount = 0.0f;
  bool CanReturn = false;
  // Particle effect shown where the projectile ends at a wall or on the ground.
  std::string DespawnEffect;
  // Environment effects started where the projectile ends.
  std::string EnvironmentEffect;
  std::string ShootingEnvironmentEffect;
  // Seconds of flight; 0 means 10 seconds.
  float Lifetime = 0.0f;
  // Walls do not stop or bounce it, only the level frame does.
  bool IgnoreObstacle = false;
  // With IgnoreObstacle: nothing stops it, and a predicted wall contact does not end it.
  bool IgnoreFrame = false;
  // Passes through the characters it damages.
  bool IgnoreEnemy = false;
  // A shield does not stop it.
  bool IgnoreShield = false;
  // Asks for enemies to be summoned where it goes back to its pool.
  bool IsSummonEnemy = false;
  float SinusoidalAmplitude = 1.5f;
  float SinusoidalFrequency = 1.0f;
  // An auto-aiming projectile stands still while its flight time t satisfies x < t <= y (seconds).
  TW::RH::Common::Vector2 AutoAimingMovingDelay{0.0f, 0.0f};
  // Ground-plane distance to the target at which it stops steering for good.
  float AutoAimingDistanceToStop = 1.0f;
  float AutoAimingRotationSpeed = 0.0f;
  int32_t MaxAmountSummonEnemy = 0;
  ProjectileRotation RotationType = ProjectileRotation::TrajectoryYOnly;

  [[nodiscard]] bool IsParabola() const {
    return Trajectory == ProjectileTrajectory::Parabolic || Trajectory == ProjectileTrajectory::HighParabolic;
  }
  [[nodiscard]] bool IsSinusoidal() const { return Trajectory == ProjectileTrajectory::Sinusoidal; }
  [[nodiscard]] bool IsAutoAiming() const { return Trajectory == ProjectileTrajectory::AutoAiming; }
  [[nodiscard]] int32_t WholeBounceCount() const { return TW::RH::Common::ClampToInt32(BounceCount); }

  // Keys: ScenicLogic/Battle/Shooting/ShootingFields.cpp
  static const Json::Fields<Projectile>& JsonFields();
};

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
