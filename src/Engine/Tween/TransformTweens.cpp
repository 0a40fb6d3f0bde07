/*
 * Builds tweens that read and write a Transform through a pair of lambdas, one getter and one
 * setter, passed to TweenManager. The lambdas hold a raw Transform pointer and run long after the
 * call that made them has returned. Every new tween therefore goes through Linked, which ties its
 * life to the object; a shortcut added here has to do the same. Rotation shakes and punches use
 * RotationOffset, because their keys are vectors to be added and a quaternion can't be offset that
 * way.
 */
#include "Engine/Tween/TransformTweens.h"

#include <memory>

namespace TW::RH::Engine::Tween {

using Common::Quaternion;
using Common::Vector3;

namespace {

// The transform outlives its tweens: they are killed when its object is destroyed, before it is freed.
Tween Linked(Tween tween, Transform& transform) {
  // The token kills the tween when the object is destroyed. The weak target gives the manager a
  // second check, made before it steps the tween.
  return tween.SetLink(transform.DestroyCancellationToken()).SetTarget(transform.weak_from_this());
}

// A rotation offset by Euler angles from the local rotation the tween starts with.
struct RotationOffset {
  Transform* transform;
  // Shared because the getter and the setter are separate closures that outlive this struct: what
  // the getter writes, the setter must see. A plain member would leave each closure with its own
  // copy.
  std::shared_ptr<Quaternion> start = std::make_shared<Quaternion>(1.0f, 0.0f, 0.0f, 0.0f);

  // Notes the starting rotation and reports zero, so the tween's values are pure offsets in
  // degrees. It has to run before the setter, which AddOffsets arranges by calling the getter at
  // the tween's start.
  std::function<Vector3()> Getter() const {
    return [transform = transform, start = start] {
      *start = transform->LocalRotation();
      return Vector3(0.0f);
    };
  }
  std::function<void(const Vector3&)> Setter() const {
    return [transform = transform, start = start](const Vector3& degrees) {
      // With the offset on the right, it turns about the axes the object had at the start. A zero
      // offset, the last key of a shake or punch, restores the starting rotation.
      transform->SetLocalRotation(*start * FromEulerAngles(degrees));
    };
  }
};

}  // namespace

// SetPosition solves for the local position against the parent as it is at that step, so the end
// stays a fixed world point even while the parent moves.
Tween Move(TweenManager& tweens, Transform& transform, const Vector3& end, double seconds) {
  Transform* t = &transform;
  return Linked(tweens.To<Vector3>([t] { return t->Position(); },
                                   [t](const Vector3& v) { t->SetPosition(v); }, end, seconds),
                transform);
}

// Works relative to the parent, so a moving parent carries the whole path along with it.
Tween LocalMove(TweenManager& tweens, Transform& transform, const Vector3& end, double seconds) {
  Transform* t = &transform;
  return Linked(tweens.To<Vector3>([t] { return t->LocalPosition(); },
                                   [t](const Vector3& v) { t->SetLocalPosition(v); }, end, seconds),
                transform);
}

// The end becomes a quaternion, which stores an orientation and not a number of turns: 350 and -10
// degrees are the same goal, and 360 does not make the object spin.
Tween Rotate(TweenManager& tweens, Transform& transform, const Vector3& endDegrees, double seconds) {
  Transform* t = &transform;
  return Linked(
      tweens.To<Quaternion>([t] { return t->Rotation(); }, [t](const Quaternion& q) { t->SetRotation(q); },
                            FromEulerAngles(endDegrees), seconds),
      transform);
}

// SetLocalRotation normalizes what it is given, so rounding in the blended quaternion is not
// carried into the transform.
Tween LocalRotate(TweenManager& tweens, Transform& transform, const Vector3& endDegrees, double seconds) {
  Transform* t = &transform;
  return Linked(tweens.To<Quaternion>([t] { return t->LocalRotation(); },
                                      [t](const Quaternion& q) { t->SetLocalRotation(q); },
                                      FromEulerAngles(endDegrees), seconds),
                transform);
}

Tween Scale(TweenManager& tweens, Transform& transform, const Vector3& end, double seconds) {
  Transform* t = &transform;
  return Linked(tweens.To<Vector3>([t] { return t->LocalScale(); },
                                   [t](const Vector3& v) { t->SetLocalScale(v); }, end, seconds),
                transform);
}

// Uniform scale: 2 becomes (2, 2, 2).
Tween Scale(TweenManager& tweens, Transform& transform, float end, double seconds) {
  return Scale(tweens, transform, Vector3(end), seconds);
}

// Runs on the world position, so the hops rise along world y whatever the object's own rotation or
// that of its parent.
Tween Jump(TweenManager& tweens, Transform& transform, const Vector3& end, float power, int jumps,
           double seconds) {
  Transform* t = &transform;
  return Linked(tweens.Jump([t] { return t->Position(); }, [t](const Vector3& v) { t->SetPosition(v); }, end,
                            power, jumps, seconds),
                transform);
}

// Each step writes the position noted at the start plus an offset. Anything else that moves the
// local position meanwhile is overwritten, and the object returns to where it was when the shake
// began.
Tween ShakePosition(TweenManager& tweens, Transform& transform, double seconds, const Vector3& strength,
                    int vibrato, float randomness, bool fadeOut) {
  Transform* t = &transform;
  return Linked(
      tweens.Shake([t] { return t->LocalPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); },
                   seconds, strength, vibrato, randomness, fadeOut),
      transform);
}

// The offset struct may go out of scope here, since its closures carry the transform pointer and
// the shared start themselves.
Tween ShakeRotation(TweenManager& tweens, Transform& transform, double seconds, const Vector3& strength,
                    int vibrato, float randomness, bool fadeOut) {
  const RotationOffset offset{&transform};
  return Linked(
      tweens.Shake(offset.Getter(), offset.Setter(), seconds, strength, vibrato, randomness, fadeOut),
      transform);
}

Tween ShakeScale(TweenManager& tweens, Transform& transform, double seconds, const Vector3& strength,
                 int vibrato, float randomness, bool fadeOut) {
  Transform* t = &transform;
  return Linked(tweens.Shake([t] { return t->LocalScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); },
                             seconds, strength, vibrato, randomness, fadeOut),
                transform);
}

// The first swing goes the full way along the punch and later ones shrink. With elasticity 0 the
// position falls back to its start but does not cross to the other side.
Tween PunchPosition(TweenManager& tweens, Transform& transform, const Vector3& punch, double seconds,
                    int vibrato, float elasticity) {
  Transform* t = &transform;
  return Linked(
      tweens.Punch([t] { return t->LocalPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); },
                   punch, seconds, vibrato, elasticity),
      transform);
}

// The punch is read as Euler angles by the setter, so its swings are blended as angles and turned
// into a rotation at each step.
Tween PunchRotation(TweenManager& tweens, Transform& transform, const Vector3& punch, double seconds,
                    int vibrato, float elasticity) {
  const RotationOffset offset{&transform};
  return Linked(tweens.Punch(offset.Getter(), offset.Setter(), punch, seconds, vibrato, elasticity),
                transform);
}

// Added to the starting scale: a punch of 0.5 on a scale of 2 peaks at 2.5 and ends at 2 again.
Tween PunchScale(TweenManager& tweens, Transform& transform, const Vector3& punch, double seconds,
                 int vibrato, float elasticity) {
  Transform* t = &transform;
  return Linked(tweens.Punch([t] { return t->LocalScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); },
                             punch, seconds, vibrato, elasticity),
                transform);
}

}  // namespace TW::RH::Engine::Tween
