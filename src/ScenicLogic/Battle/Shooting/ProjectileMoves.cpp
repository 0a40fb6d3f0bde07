/*
 * Works out where a projectile goes next and which way it then faces. MovePosition and
 * MoveRotation only answer, leaving the caller to set the transform, while StraightMove's Fly also
 * sets it through StraightCourse. The weaving, steering and arcing movers advance their own clock
 * or curve parameter inside MovePosition, so it must be called once per physics step; a second
 * call would fly them ahead. The straight, weaving and steering movers start each step from the
 * transform's present position, whereas the arc follows its stored curve.
 */
#include "ScenicLogic/Battle/Shooting/ProjectileMoves.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Shooting/ExpandingProjectileController.h"
#include "ScenicLogic/Common/Vector3Extension.h"
#include "ScenicLogic/Common/Yaw.h"

namespace TW::RH::ScenicLogic::Battle::Shooting {

using TW::RH::Common::Quaternion;

namespace {

float Clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

// The normalised linear blend from `from` toward `to`, the short way round.
Quaternion Nlerp(const Quaternion& from, Quaternion to, float t) {
  // A quaternion and its negative are the same rotation; a negative dot product means this sign
  // would blend the long way round.
  if (glm::dot(from, to) < 0.0f) to = -to;
  // The blend of two unit quaternions is shorter than 1 and has to be scaled back: halfway between
  // rotations 90 degrees apart its length is about 0.92.
  return glm::normalize(from * (1.0f - t) + to * t);
}

}  // namespace

Quaternion RotationToward(const Engine::Transform& transform, const Vector3& lookPoint,
                          ProjectileRotation rotationType) {
  const Quaternion current = transform.Rotation();
  const Vector3 direction = lookPoint - transform.Position();
  switch (rotationType) {
    case ProjectileRotation::TrajectoryYOnly:
      return Common::Yaw::Toward(direction, current);
    case ProjectileRotation::Trajectory:
      // A look point at the transform's own position gives no direction, so the rotation stays as
      // it is.
      if (glm::dot(direction, direction) <= 0.0f) return current;
      return Engine::LookRotation(direction);
    case ProjectileRotation::None:
      break;
  }
  return current;
}

// ---- straight ---------------------------------------------------------------------------------------

Vector3 TransformMove::Position() const {
  return transform_->Position();
}

Vector3 TransformMove::Direction() const {
  return Forward();
}

Vector3 TransformMove::Forward() const {
  const auto rotation = std::bit_cast<std::array<uint32_t, 4>>(transform_->Rotation());
  if (!forwardKnown_ || rotation != forwardOf_) {
    forward_ = transform_->Forward();
    forwardOf_ = rotation;
    forwardKnown_ = true;
  }
  return forward_;
}

TransformMove::TransformMove(Engine::Transform& transform)
    : transform_(&transform), time_(&transform.GetWorld().GetTime()) {}

Quaternion StraightCourse::NewHeading(const Vector3& direction, const Quaternion& current) {
  heading_ = Common::Yaw::Toward(direction, current);
  // Facing nowhere keeps the current rotation: that answer is not the direction's own.
  headingKnown_ = direction.x * direction.x + direction.z * direction.z > 0.0f;
  headingX_ = std::bit_cast<uint32_t>(direction.x);
  headingZ_ = std::bit_cast<uint32_t>(direction.z);
  // `rotation_` still belongs to the previous heading. Left true, this flag would let TurnFrom
  // skip Face and the projectile would keep its old rotation.
  setKnown_ = false;
  return heading_;
}

void StraightCourse::Face(Engine::Transform& transform, const Quaternion& heading) {
  transform.SetRotation(heading);
  // Read back rather than taken from `heading`, since the transform normalises what it is given
  // and TurnFrom later compares against the stored bits.
  const Quaternion rotation = transform.Rotation();
  rotation_ = std::bit_cast<std::array<uint32_t, 4>>(rotation);
  forward_ = rotation * Vector3(0, 0, 1);
  rotationKnown_ = true;
  // Under a parent the world rotation also depends on the parent, so there the heading is set
  // again at each step.
  setKnown_ = transform.Parent() == nullptr;
}

Vector3 StraightMove::Advance(float projectileSpeed) {
  if (transform_->IsDestroyed()) return Vector3(0.0f);
  return course_.Advance(*transform_, projectileSpeed, Step());
}

Vector3 StraightMove::MovePosition(const Vector3& targetPosition, float projectileSpeed) {
  (void)targetPosition;
  return Advance(projectileSpeed);
}

Quaternion StraightMove::MoveRotation(const Vector3& lookPoint, ProjectileRotation rotationType) {
  (void)rotationType;
  return course_.Heading(lookPoint - transform_->Position(), transform_->Rotation());
}

Vector3 StraightMove::Fly(float projectileSpeed, const Vector3* lookPoint, Vector3& flight) {
  if (!transform_->IsDestroyed()) return course_.Fly(*transform_, projectileSpeed, Step(), lookPoint, flight);
  const Vector3 next = Advance(projectileSpeed);
  course_.Turn(*transform_, next, lookPoint, flight);
  return next;
}

StraightExpandingMove::StraightExpandingMove(Engine::Transform& transform) : StraightMove(transform) {
  // Looked up once; without the component the three hooks below do nothing.
  expandingProjectileController_ = transform.GetComponent<ExpandingProjectileController>();
  isExpanding_ = expandingProjectileController_ != nullptr;
}

void StraightExpandingMove::OnMoved() {
  if (isExpanding_) expandingProjectileController_->ExpandStep();
}

void StraightExpandingMove::OnMoveStarted() {
  if (isExpanding_) expandingProjectileController_->ResetHalves();
}

void StraightExpandingMove::OnMoveEnd() {
  if (isExpanding_) expandingProjectileController_->ResetHalves();
}

// ---- sinusoidal -------------------------------------------------------------------------------------

Vector3 SinusoidalMove::Direction() const {
  return isInitialize_ ? direction_ : Forward();
}

Vector3 SinusoidalMove::MovePosition(const Vector3& targetPosition, float projectileSpeed) {
  (void)targetPosition;
  if (!isInitialize_) {
    isInitialize_ = true;
    prevSideOffset_ = 0.0f;
    // Fixed here because MoveRotation may turn the transform along the weave, and a direction read
    // afresh would bend the launch line.
    direction_ = Forward();
    right_ = transform_->Right();
  }
  const float step = Step();
  // The limit of 1 unit covers the forward part only; the sideways part is added afterwards.
  const Vector3 base = transform_->Position() + direction_ * Clamp01(projectileSpeed * step);
  const float side = std::sin(time_ * glm::pi<float>() * projectileSettings_->SinusoidalFrequency) *
                     projectileSettings_->SinusoidalAmplitude;
  time_ += step;
  // The current position already contains the last offset, so only the change is added. With
  // amplitude 1, frequency 1 and steps of 0.5 s, the offsets 0, 1, 0 give sideways moves of 0, +1
  // and -1.
  const Vector3 result = base + right_ * (side - prevSideOffset_);
  prevSideOffset_ = side;
  return result;
}

Quaternion SinusoidalMove::MoveRotation(const Vector3& lookPoint, ProjectileRotation rotationType) {
  return RotationToward(*transform_, lookPoint, rotationType);
}

// ---- auto-aiming ------------------------------------------------------------------------------------

Vector3 AutoAimingMove::MovePosition(const Vector3& targetPosition, float projectileSpeed) {
  (void)targetPosition;
  const float step = Step();
  // Advanced before the test, so the first call already counts one step of flight. The pause holds
  // back the position only; MoveRotation keeps turning toward the target through it.
  time_ += step;
  const TW::RH::Common::Vector2& delay = projectileSettings_->AutoAimingMovingDelay;
  if (time_ > delay.x && time_ <= delay.y) return transform_->Position();
  return transform_->Position() + Forward() * Clamp01(projectileSpeed * step);
}

Quaternion AutoAimingMove::MoveRotation(const Vector3& lookPoint, ProjectileRotation rotationType) {
  (void)lookPoint;
  (void)rotationType;
  const Quaternion current = transform_->Rotation();
  if (isAiming_) {
    if (const Engine::Component* target = target_.Component()) {
      const Vector3 position = transform_->Position();
      const Vector3 targetPosition = target->GetTransform().Position();
      const float stop = projectileSettings_->AutoAimingDistanceToStop;
      // Both sides are squared, which saves a root. Once this fails, control falls through to
      // clear `isAiming_`, so a target that moves away again is not followed.
      if (Common::Vector3Extension::SqrDistancSimple(position, targetPosition) > stop * stop) {
        const Quaternion goal = Common::Yaw::Toward(targetPosition - position, current);
        const float step = Step();
        // Closes a share of the remaining turn, so the turning slows as it nears the goal: a 0.02
        // s step at speed 5 blends by 0.1. A product of 1 or more faces the target at once.
        return Nlerp(current, goal, Clamp01(step * projectileSettings_->AutoAimingRotationSpeed));
      }
    }
  }
  isAiming_ = false;
  return current;
}

// ---- parabola ---------------------------------------------------------------------------------------

void ParabolaMove::Initialize(const Vector3& start, const Vector3& target) {
  p0_ = start;
  const Vector3 corrected = CorrectionTargetPosition(p0_, target);
  // The target's own height is dropped; each arc ends at -0.5.
  p2_ = Vector3(corrected.x, -0.5f, corrected.z);
  // The curve is pulled toward this point without reaching it. From a start height of 1 with
  // `height_` 10, the middle of the arc is at 0.25 + 5 - 0.125 = 5.125.
  p1_ = Vector3((p0_.x + p2_.x) / 2.0f, height_, (p0_.z + p2_.z) / 2.0f);
  // Needs all three points set. Marking the arc initialised below keeps MovePosition from
  // replacing one that was set up by a direct call.
  CalculateCoord();
  t_ = 0.0f;
  isInitialize_ = true;
}

void ParabolaMove::CalculateCoord() {
  Vector3 previous = p0_;
  totalLength_ = 0.0f;
  for (int i = 0; i < Subdivisions; ++i) {
    const Vector3 point = GetBezierPoint(p0_, p1_, p2_, static_cast<float>(i + 1) / Subdivisions);
    speedsByChordsLengths_[i] = glm::length(point - previous);
    totalLength_ += speedsByChordsLengths_[i];
    previous = point;
  }
  // Turns lengths into ratios to the average chord: 1 is average, 2 is twice as long, and the
  // ratios of a real arc add up to 20.
  for (float& chord : speedsByChordsLengths_)
    chord = totalLength_ > 0.0f ? chord / totalLength_ * Subdivisions : 1.0f;
}

float ParabolaMove::GetSpeedByCoordLength(float t) const {
  // Entry i measures the curve from i/20 to (i+1)/20. At t = 0.5 this picks entry 9, the chord
  // just flown; below 0.1 it is entry 0, and at 1 entry 19.
  const int index = std::clamp(static_cast<int>(Subdivisions * t) - 1, 0, Subdivisions - 1);
  return speedsByChordsLengths_[static_cast<size_t>(index)];
}

Vector3 ParabolaMove::GetBezierPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
  const float u = 1.0f - t;
  return u * u * p0 + 2.0f * t * u * p1 + t * t * p2;
}

Vector3 ParabolaMove::MovePosition(const Vector3& targetPosition, float projectileSpeed) {
  // The target is read on this first call only, so one that moves later does not bend the arc.
  if (!isInitialize_) Initialize(transform_->Position(), targetPosition);
  const float step = Step();
  // A degenerate arc (no length, or a chord of none) is flown in one step rather than divided by zero.
  const float scale = totalLength_ * GetSpeedByCoordLength(t_);
  // Long chords advance t less, which evens out the ground covered. With length 10, ratio 1.25,
  // speed 5 and a 0.02 s step, t grows by 0.1 / 12.5 = 0.008. At t = 1 the answer stays at the
  // arc's end.
  t_ = Clamp01(scale > 0.0f ? t_ + step * projectileSpeed / scale : 1.0f);
  return GetBezierPoint(p0_, p1_, p2_, t_);
}

Quaternion ParabolaMove::MoveRotation(const Vector3& lookPoint, ProjectileRotation rotationType) {
  return RotationToward(*transform_, lookPoint, rotationType);
}

Vector3 ParabolaLowMove::CorrectionTargetPosition(const Vector3& start, const Vector3& target) const {
  const Vector3 toTarget = target - start;
  const float length = glm::length(toTarget);
  // With start and target practically together there is no direction to extend, and the division
  // below would be by almost zero.
  if (length < 1e-5f) return target;
  // From (0, 0, 0) to (3, 0, 4) the length is 5, so the arc comes down at (4.2, 0, 5.6). The 2
  // units run along the line in space, so a height difference shortens their ground part.
  return target + toTarget / length * 2.0f;
}

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
