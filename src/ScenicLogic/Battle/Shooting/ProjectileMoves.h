// The paths a projectile can fly, one mover per `ProjectileTrajectory`: straight, straight with two
// halves moving apart, a sine across the launch line, self-steering toward a target, and a quadratic
// Bezier arc of low or high height flown at constant speed. "step" below is the physics step's length in
// seconds; the straight, sinusoidal and steering movers never advance more than 1 unit per step.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "Common/Math/Vector.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Battle/Characters/ICharacterController.h"
#include "ScenicLogic/Battle/Shooting/IProjectileMove.h"
#include "ScenicLogic/Common/InterfaceHandle.h"

namespace TW::RH::ScenicLogic::Battle::Shooting {

class ExpandingProjectileController;

// What every mover shares: the projectile's own transform, whose position and forward axis it reports.
class TransformMove : public IProjectileMove {
 public:
  [[nodiscard]] Vector3 Position() const override;
  [[nodiscard]] Vector3 Direction() const override;

 protected:
  explicit TransformMove(Engine::Transform& transform);
  // The physics step's length now.
  [[nodiscard]] float Step() const { return PhysicsStepSeconds(*time_); }
  // The transform's forward axis, worked out again only when its rotation changed: a flight asks for it
  // several times a step, and mostly keeps its rotation from one step to the next.
  [[nodiscard]] Vector3 Forward() const;

  Engine::Transform* transform_;

 private:
  // The projectile's world's clock, held so that a step does not reach it through the object.
  const Engine::Time* time_;
  // The rotation `forward_` belongs to, bit for bit (a rotation of -0 is not that of +0).
  mutable std::array<uint32_t, 4> forwardOf_{};
  mutable bool forwardKnown_ = false;
  mutable Vector3 forward_{0.0f};
};

// What a straight flight keeps from one step to the next, so that a step mostly works nothing out
// afresh: every answer is bit for bit the one worked out afresh, whichever transform it is asked about.
// Held by the mover, and beside each listed projectile by the manager that steps it; inline, as the
// manager's step over thousands of projectiles calls it for each.
class StraightCourse {
 public:
  // The forward axis of `rotation`.
  [[nodiscard, gnu::always_inline]] Vector3 Forward(const TW::RH::Common::Quaternion& rotation) {
    const auto bits = std::bit_cast<std::array<uint32_t, 4>>(rotation);
    if (!rotationKnown_ || bits != rotation_) [[unlikely]] {
      rotation_ = bits;
      forward_ = rotation * Vector3(0, 0, 1);
      rotationKnown_ = true;
      setKnown_ = false;
    }
    return forward_;
  }
  // One step of `step` seconds at `projectileSpeed` along the transform's forward axis from where it
  // is, never more than 1 unit.
  [[nodiscard]] Vector3 Advance(const Engine::Transform& transform, float projectileSpeed, float step) {
    return Ahead(transform.Position(), transform.Rotation(), projectileSpeed, step);
  }
  // The yaw-only rotation facing along `direction`; `current` when that has no ground-plane part.
  [[nodiscard, gnu::always_inline]] TW::RH::Common::Quaternion Heading(
      const Vector3& direction, const TW::RH::Common::Quaternion& current) {
    // Compared bit for bit: the heading of -0 is not that of +0.
    const auto x = std::bit_cast<uint32_t>(direction.x);
    const auto z = std::bit_cast<uint32_t>(direction.z);
    if (headingKnown_ && x == headingX_ && z == headingZ_) [[likely]]
      return heading_;
    return NewHeading(direction, current);
  }
  // Moves the transform to `next` and turns it to face `lookPoint`, or `next` when none, as setting
  // Heading's answer does; `flight` gets its forward axis then.
  void Turn(Engine::Transform& transform, const Vector3& next, const Vector3* lookPoint, Vector3& flight) {
    TurnFrom(transform, transform.Position(), transform.Rotation(), next, lookPoint, flight);
  }
  // The whole step: Advance, then Turn to the answer (returned).
  [[nodiscard, gnu::always_inline]] Vector3 Fly(Engine::Transform& transform, float projectileSpeed,
                                                float step, const Vector3* lookPoint, Vector3& flight) {
    const Vector3 position = transform.Position();
    const TW::RH::Common::Quaternion current = transform.Rotation();
    const Vector3 next = Ahead(position, current, projectileSpeed, step);
    TurnFrom(transform, position, current, next, lookPoint, flight);
    return next;
  }

 private:
  // Advance, from the position and rotation the transform holds.
  [[nodiscard, gnu::always_inline]] Vector3 Ahead(const Vector3& position,
                                                  const TW::RH::Common::Quaternion& current,
                                                  float projectileSpeed, float step) {
    return position + Forward(current) * std::clamp(projectileSpeed * step, 0.0f, 1.0f);
  }
  // Turn, from the position and rotation the transform holds.
  [[gnu::always_inline]] void TurnFrom(Engine::Transform& transform, const Vector3& position,
                                       const TW::RH::Common::Quaternion& current, const Vector3& next,
                                       const Vector3* lookPoint, Vector3& flight) {
    const TW::RH::Common::Quaternion heading =
        Heading((lookPoint != nullptr ? *lookPoint : next) - position, current);
    transform.SetPosition(next);
    // The transform keeps rotations normalised: setting the same heading again onto a root transform
    // that still holds what it left changes nothing, and the normalising is a square root a step.
    const bool held = setKnown_ && transform.Parent() == nullptr &&
                      std::bit_cast<std::array<uint32_t, 4>>(current) == rotation_;
    if (!held) [[unlikely]]
      Face(transform, heading);
    flight = forward_;
  }
  [[nodiscard]] TW::RH::Common::Quaternion NewHeading(const Vector3& direction,
                                                      const TW::RH::Common::Quaternion& current);
  void Face(Engine::Transform& transform, const TW::RH::Common::Quaternion& heading);

  // `rotation_` (bit for bit: a rotation of -0 is not that of +0) and its forward axis.
  bool rotationKnown_ = false;
  // Setting `heading_` onto a root transform leaves it holding `rotation_`.
  bool setKnown_ = false;
  // The last heading worked out, by the exact direction it faces: a straight flight mostly steps by the
  // very same vector, and the arc tangent, sine and cosine of a new heading are most of its step.
  bool headingKnown_ = false;
  std::array<uint32_t, 4> rotation_{};
  Vector3 forward_{0.0f};
  uint32_t headingX_ = 0;
  uint32_t headingZ_ = 0;
  TW::RH::Common::Quaternion heading_{1.0f, 0.0f, 0.0f, 0.0f};
};

// Along the projectile's forward axis; turns to face the look point, yaw only, for every rotation type.
class StraightMove : public TransformMove {
 public:
  explicit StraightMove(Engine::Transform& transform) : TransformMove(transform) {}

  // Position + forward x clamp01(speed x step); (0, 0, 0) once the projectile is destroyed.
  [[nodiscard]] Vector3 MovePosition(const Vector3& targetPosition, float projectileSpeed) override;
  [[nodiscard]] TW::RH::Common::Quaternion MoveRotation(const Vector3& lookPoint,
                                                        ProjectileRotation rotationType) override;
  // One whole step of a plain straight flight in one call (no OnMoved): the projectile moved to
  // MovePosition's answer (returned) and turned to face `lookPoint`, or the new position when none, as
  // setting MoveRotation's answer does; `flight` gets the direction it then takes (Direction).
  [[nodiscard]] Vector3 Fly(float projectileSpeed, const Vector3* lookPoint, Vector3& flight);

 private:
  // MovePosition's answer.
  [[nodiscard]] Vector3 Advance(float projectileSpeed);

  StraightCourse course_;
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
                                                        const Vector3& lookPoint,
                                                        ProjectileRotation rotationType);

// A sine of `SinusoidalAmplitude` across the launch direction with a period of 2 / `SinusoidalFrequency`
// seconds of flight, starting on the launch line. The launch direction and its right are fixed at the
// first step.
class SinusoidalMove final : public TransformMove {
 public:
  SinusoidalMove(Engine::Transform& transform, const Projectile& projectileSettings)
      : TransformMove(transform), projectileSettings_(&projectileSettings) {}

  // The launch direction (the forward axis before the first step).
  [[nodiscard]] Vector3 Direction() const override;
  [[nodiscard]] Vector3 MovePosition(const Vector3& targetPosition, float projectileSpeed) override;
  [[nodiscard]] TW::RH::Common::Quaternion MoveRotation(const Vector3& lookPoint,
                                                        ProjectileRotation rotationType) override;

 private:
  bool isInitialize_ = false;
  Vector3 direction_{0.0f};
  Vector3 right_{0.0f};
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

  [[nodiscard]] Vector3 MovePosition(const Vector3& targetPosition, float projectileSpeed) override;
  // The look point and rotation type are not used.
  [[nodiscard]] TW::RH::Common::Quaternion MoveRotation(const Vector3& lookPoint,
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
  [[nodiscard]] Vector3 MovePosition(const Vector3& targetPosition, float projectileSpeed) override;
  [[nodiscard]] TW::RH::Common::Quaternion MoveRotation(const Vector3& lookPoint,
                                                        ProjectileRotation rotationType) override;

  // The arc from `start` to `target` and its chord table.
  void Initialize(const Vector3& start, const Vector3& target);
  // The chord ratio used when the curve parameter is `t`: entry trunc(20 t) - 1, limited to [0, 19].
  [[nodiscard]] float GetSpeedByCoordLength(float t) const;
  [[nodiscard]] static Vector3 GetBezierPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                              float t);

  [[nodiscard]] const Vector3& P0() const { return p0_; }
  [[nodiscard]] const Vector3& P1() const { return p1_; }
  [[nodiscard]] const Vector3& P2() const { return p2_; }
  [[nodiscard]] float TotalLength() const { return totalLength_; }
  [[nodiscard]] float T() const { return t_; }

 protected:
  // Where the arc comes down: the target itself here.
  [[nodiscard]] virtual Vector3 CorrectionTargetPosition(const Vector3& start, const Vector3& target) const {
    (void)start;
    return target;
  }

 private:
  void CalculateCoord();

  Vector3 p0_{0.0f};
  Vector3 p1_{0.0f};
  Vector3 p2_{0.0f};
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
  [[nodiscard]] Vector3 CorrectionTargetPosition(const Vector3& start, const Vector3& target) const override;
};

// Height 10, coming down at the aim point.
class ParabolaHighMove final : public ParabolaMove {
 public:
  static constexpr float kHeight = 10.0f;
  explicit ParabolaHighMove(Engine::Transform& transform) : ParabolaMove(transform, kHeight) {}
};

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
