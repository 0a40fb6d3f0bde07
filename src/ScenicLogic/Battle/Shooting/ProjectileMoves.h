// The paths a projectile can fly, one mover per `ProjectileTrajectory`: straight, straight with two
// halves moving apart, a sine across the launch line, self-steering toward a target, and a quadratic
// Bezier arc of low or high height flown at constant speed. "step" below is the physics step's length in
// seconds; the straight, sinusoidal and steering movers never advance more than 1 unit per step.
#pragma once

#include <array>
#include <cstdint>

#include "Common/Math/Vector.h"
#include "ScenicLogic/Battle/Characters/ICharacterController.h"
#include "ScenicLogic/Battle/Shooting/IProjectileMove.h"
#include "ScenicLogic/Common/InterfaceHandle.h"

namespace TW::RH::Engine {
class Transform;
}

namespace TW::RH::ScenicLogic::Battle::Shooting {

class ExpandingProjectileController;

// What every mover shares: the projectile's own transform, whose position and forward axis it reports.
class TransformMove : public IProjectileMove {
 public:
  [[nodiscard]] TW::RH::Common::Vector3 Position() const override;
  [[nodiscard]] TW::RH::Common::Vector3 Direction() const override;

 protected:
  explicit TransformMove(Engine::Transform& transform);
  // The physics step's length now.
  [[nodiscard]] float Step() const { return PhysicsStepSeconds(*time_); }
  // The transform's forward axis, worked out again only when its rotation changed: a flight asks for it
  // several times a step, and mostly keeps its rotation from one step to the next.
  [[nodiscard]] TW::RH::Common::Vector3 Forward() const;

  Engine::Transform* transform_;

 private:
  // The projectile's world's clock, held so that a step does not reach it through the object.
  const Engine::Time* time_;
  // The rotation `forward_` belongs to, bit for bit (a rotation of -0 is not that of +0).
  mutable std::array<uint32_t, 4> forwardOf_{};
  mutable bool forwardKnown_ = false;
  mutable TW::RH::Common::Vector3 forward_{0.0f};
};

// Along the projectile's forward axis; turns to face the look point, yaw only, for every rotation type.
class StraightMove : public TransformMove {
 public:
  explicit StraightMove(Engine::Transform& transform) : TransformMove(transform) {}

  // Position + forward x clamp01(speed x step); (0, 0, 0) once the projectile is destroyed.
  [[nodiscard]] TW::RH::Common::Vector3 MovePosition(const TW::RH::Common::Vector3& targetPosition,
                                                     float projectileSpeed) override;
  [[nodiscard]] TW::RH::Common::Quaternion MoveRotation(const TW::RH::Common::Vector3& lookPoint,
                                                        ProjectileRotation rotationType) override;
  // One whole step of a plain straight flight in one call (no OnMoved): the projectile moved to
  // MovePosition's answer (returned) and turned to face `lookPoint`, or the new position when none, as
  // setting MoveRotation's answer does; `flight` gets the direction it then takes (Direction).
  [[nodiscard]] TW::RH::Common::Vector3 Fly(float projectileSpeed, const TW::RH::Common::Vector3* lookPoint,
                                            TW::RH::Common::Vector3& flight);

 private:
  // MovePosition's answer (inline: the whole step's call makes it too).
  [[nodiscard]] inline TW::RH::Common::Vector3 Advance(float projectileSpeed) const;
  // The rotation facing along `direction` (from the projectile's position to its look point).
  [[nodiscard]] TW::RH::Common::Quaternion Heading(const TW::RH::Common::Vector3& direction);

  // The rotation last set and what the transform held right after it (the transform keeps rotations
  // normalised): setting it again onto a root transform that still holds that changes nothing, and the
  // normalising is a square root a step.
  bool appliedKnown_ = false;
  std::array<uint32_t, 4> appliedOf_{};
  std::array<uint32_t, 4> applied_{};
  // The last heading worked out, by the exact direction it faces: a straight flight mostly steps by the
  // very same vector, and the arc tangent, sine and cosine of a new heading are most of its step.
  bool headingKnown_ = false;
  uint32_t headingX_ = 0;
  uint32_t headingZ_ = 0;
  TW::RH::Common::Quaternion heading_{1.0f, 0.0f, 0.0f, 0.0f};
};

// Straight, while the projectile's two halves move apart and its box widens (ExpandingProjectileController
// on the projectile's object; without one it flies as a plain straight projectile).
class StraightExpandingMove final : public StraightMove {
 public:
  explicit StraightExpandingMove(Engine::Transform& transform);

  void OnMoved() override;
  // Both halves back at the centre.
  void OnMoveStarted() override;
  void OnMoveEnd() override;

 private:
  bool isExpanding_ = false;
  ExpandingProjectileController* expandingProjectileController_ = nullptr;
};

// Rotation toward a look point for the arcing and weaving movers: yaw only, full (pitch and yaw, no
// roll), or unchanged.
[[nodiscard]] TW::RH::Common::Quaternion RotationToward(const Engine::Transform& transform,
                                                        const TW::RH::Common::Vector3& lookPoint,
                                                        ProjectileRotation rotationType);

// A sine of `SinusoidalAmplitude` across the launch direction with a period of 2 / `SinusoidalFrequency`
// seconds of flight, starting on the launch line. The launch direction and its right are fixed at the
// first step.
class SinusoidalMove final : public TransformMove {
 public:
  SinusoidalMove(Engine::Transform& transform, const Projectile& projectileSettings)
      : TransformMove(transform), projectileSettings_(&projectileSettings) {}

  // The launch direction (the forward axis before the first step).
  [[nodiscard]] TW::RH::Common::Vector3 Direction() const override;
  [[nodiscard]] TW::RH::Common::Vector3 MovePosition(const TW::RH::Common::Vector3& targetPosition,
                                                     float projectileSpeed) override;
  [[nodiscard]] TW::RH::Common::Quaternion MoveRotation(const TW::RH::Common::Vector3& lookPoint,
                                                        ProjectileRotation rotationType) override;

 private:
  bool isInitialize_ = false;
  TW::RH::Common::Vector3 direction_{0.0f};
  TW::RH::Common::Vector3 right_{0.0f};
  float time_ = 0.0f;
  float prevSideOffset_ = 0.0f;
  const Projectile* projectileSettings_;
};

// Forward, turning toward the target character's current position until it comes within
// `AutoAimingDistanceToStop` on the ground plane; from then on (or once the target is gone) it flies
// straight for good. It stands still while its flight time t satisfies x < t <= y of
// `AutoAimingMovingDelay`.
class AutoAimingMove final : public TransformMove {
 public:
  AutoAimingMove(Engine::Transform& transform, Characters::ICharacterController* target,
                 const Projectile& projectileSettings)
      : TransformMove(transform), target_(target), projectileSettings_(&projectileSettings) {}

  [[nodiscard]] TW::RH::Common::Vector3 MovePosition(const TW::RH::Common::Vector3& targetPosition,
                                                     float projectileSpeed) override;
  // The look point and rotation type are not used.
  [[nodiscard]] TW::RH::Common::Quaternion MoveRotation(const TW::RH::Common::Vector3& lookPoint,
                                                        ProjectileRotation rotationType) override;

 private:
  Common::InterfaceHandle<Characters::ICharacterController> target_;
  const Projectile* projectileSettings_;
  float time_ = 0.0f;
  bool isAiming_ = true;
};

// A quadratic Bezier arc from where the projectile is at its first step, over a control point at an
// absolute height, to half a unit below the ground at the (corrected) target, so the ground check ends
// the flight. Flown at constant speed: 20 chords measured once, each step advancing the curve parameter
// by distance over the chord-weighted length.
class ParabolaMove : public TransformMove {
 public:
  static constexpr int Subdivisions = 20;

  ParabolaMove(Engine::Transform& transform, float height) : TransformMove(transform), height_(height) {}

  // Initialises from the current position on the first call.
  [[nodiscard]] TW::RH::Common::Vector3 MovePosition(const TW::RH::Common::Vector3& targetPosition,
                                                     float projectileSpeed) override;
  [[nodiscard]] TW::RH::Common::Quaternion MoveRotation(const TW::RH::Common::Vector3& lookPoint,
                                                        ProjectileRotation rotationType) override;

  // The arc from `start` to `target` and its chord table.
  void Initialize(const TW::RH::Common::Vector3& start, const TW::RH::Common::Vector3& target);
  // The chord ratio used when the curve parameter is `t`: entry trunc(20 t) - 1, limited to [0, 19].
  [[nodiscard]] float GetSpeedByCoordLength(float t) const;
  [[nodiscard]] static TW::RH::Common::Vector3 GetBezierPoint(const TW::RH::Common::Vector3& p0,
                                                              const TW::RH::Common::Vector3& p1,
                                                              const TW::RH::Common::Vector3& p2, float t);

  [[nodiscard]] const TW::RH::Common::Vector3& P0() const { return p0_; }
  [[nodiscard]] const TW::RH::Common::Vector3& P1() const { return p1_; }
  [[nodiscard]] const TW::RH::Common::Vector3& P2() const { return p2_; }
  [[nodiscard]] float TotalLength() const { return totalLength_; }
  [[nodiscard]] float T() const { return t_; }

 protected:
  // Where the arc comes down: the target itself here.
  [[nodiscard]] virtual TW::RH::Common::Vector3 CorrectionTargetPosition(
      const TW::RH::Common::Vector3& start, const TW::RH::Common::Vector3& target) const {
    (void)start;
    return target;
  }

 private:
  void CalculateCoord();

  TW::RH::Common::Vector3 p0_{0.0f};
  TW::RH::Common::Vector3 p1_{0.0f};
  TW::RH::Common::Vector3 p2_{0.0f};
  std::array<float, Subdivisions> speedsByChordsLengths_{};
  float totalLength_ = 0.0f;
  float t_ = 0.0f;
  bool isInitialize_ = false;
  float height_;
};

// Height 3, coming down 2 units beyond the aim point.
class ParabolaLowMove final : public ParabolaMove {
 public:
  static constexpr float kHeight = 3.0f;
  explicit ParabolaLowMove(Engine::Transform& transform) : ParabolaMove(transform, kHeight) {}

 protected:
  [[nodiscard]] TW::RH::Common::Vector3 CorrectionTargetPosition(
      const TW::RH::Common::Vector3& start, const TW::RH::Common::Vector3& target) const override;
};

// Height 10, coming down at the aim point.
class ParabolaHighMove final : public ParabolaMove {
 public:
  static constexpr float kHeight = 10.0f;
  explicit ParabolaHighMove(Engine::Transform& transform) : ParabolaMove(transform, kHeight) {}
};

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
