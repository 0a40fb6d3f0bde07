/*
 * Moves enemies by a tween sequence instead of steps per tick. Each kind's OnStart runs the
 * movement base's start, picks a landing point, derives the duration from distance over
 * `jumpSpeed` and hands both to Leap, which makes the body kinematic, builds the sequence and
 * stores it in the enemy's data. Pause, resume and finish then act on that stored sequence. Its
 * completion calls the finish callback, and OnFinish releases the body and kills the sequence.
 */
#include "ScenicLogic/Battle/Entities/Enemies/AI/JumpingBehaviors.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "Common/Math/Angles.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tween.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyBehaviorData.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Entities/Enemies/PhysicsNavigation.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI {
namespace {

using ScenicLogic::Common::AnimatorParameter;
using TW::RH::Common::Quaternion;

// A random place within `radius`, at the starting height.
Vector3 RandomLanding(const BehaviorContext& context, const Vector3& from, int32_t radius) {
  const Vector3 target = PhysicsNavigation::GetRandomPositionWithBoundCheck(
      context.view.GetWorld().GetPhysics(), context.random, from, static_cast<float>(radius), 0.5f, 100.0f);
  // Only x and z come from the search, so the distance Jumping measures is purely horizontal.
  return {target.x, from.y, target.z};
}

}  // namespace

void JumpingBase::OnFinish(const BehaviorContext& context) const {
  MoveEnemyBehavior::OnFinish(context);
  if (EnemyBehaviorData* data = context.view.Data()) {
    if (Engine::Physics::Rigidbody* body = data->Rigidbody()) body->SetIsKinematic(false);
    data->ResetVelocity();
    // Brought to its end: the enemy stands at the landing place. Its completion finds the run over.
    data->Sequence.Kill(true);
  }
}

void JumpingBase::OnPause(const BehaviorContext& context) const {
  MoveEnemyBehavior::OnPause(context);
  // The base stops the animation and clears the velocity, but the tween moves the transform by
  // itself and would carry the enemy on through the pause.
  if (EnemyBehaviorData* data = context.view.Data()) data->Sequence.Pause();
}

void JumpingBase::OnResume(const BehaviorContext& context) const {
  MoveEnemyBehavior::OnResume(context);
  if (EnemyBehaviorData* data = context.view.Data()) data->Sequence.Play();
}

void JumpingBase::SetNewAssetValues() {
  // The movement base's version is not called, so these lists replace its "move_speed" entries
  // rather than add to them.
  startAnimatorParameters = {AnimatorParameter("is_grounded", false)};
  finishAnimatorParameters = {AnimatorParameter("is_grounded", true)};
}

void JumpingBase::AfterJsonRead() {
  MoveEnemyBehavior::AfterJsonRead();
  BehaviorFields::RequireFinite("jumpPower", jumpPower);
  // This and `rotationSpeed` are divisors: of the leap's distance in each OnStart, and of the
  // angle in TurnDuration.
  BehaviorFields::RequireAboveZero("jumpSpeed", jumpSpeed);
  BehaviorFields::RequireAboveZero("rotationSpeed", rotationSpeed);
}

float JumpingBase::TurnDuration(const Vector3& forward, const Vector3& direction, float rotationSpeed,
                                float jumpDuration) {
  // For an angle of 10 at `rotationSpeed` 5 the turn would take 2 seconds; with a `jumpDuration`
  // of 1.5 it is cut to 1.5, so it never outlasts the leap.
  return std::min(TW::RH::Common::AngleBetween(forward, direction) / rotationSpeed, jumpDuration);
}

void JumpingBase::Leap(const FinishCallback& finish, const BehaviorContext& context, const Vector3& end,
                       float duration, float turn, bool mid) const {
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  Engine::Transform& transform = data->Transform();
  // Has to follow the movement base's OnStart, which makes the body non-kinematic;
  // JumpingBase::OnFinish releases it again.
  if (Engine::Physics::Rigidbody* body = data->Rigidbody()) body->SetIsKinematic(true);
  if (context.tweens == nullptr) {
    // No tweens in this battle: the leap lands at once.
    transform.SetPosition(end);
    // Runs while the kind's OnStart is still on the stack, so the caller must cope with a run that
    // ends before its start returns.
    finish();
    return;
  }
  Engine::Tween::TweenManager& tweens = *context.tweens;
  Engine::Tween::Sequence sequence = tweens.CreateSequence();
  sequence.Insert(0.0, Engine::Tween::Jump(tweens, transform, end, jumpPower, 1, duration)
                           .SetEase(Engine::Tween::Ease::Flash));
  const Vector3 way = end - transform.Position();
  // A way of no length gives no direction to face, so the turn is left out. Otherwise it starts at
  // 0 together with the arc.
  if (turn >= 0.0f && glm::dot(way, way) > 0.0f) {
    const Quaternion facing = EnemyBehaviorData::GetRotationByDirection(way);
    sequence.Insert(0.0, tweens
                             .To<Quaternion>([&transform] { return transform.Rotation(); },
                                             [&transform](const Quaternion& q) { transform.SetRotation(q); },
                                             facing, turn)
                             .SetEase(Engine::Tween::Ease::Flash));
  }
  if (mid) {
    // The callback fires after this call has returned, when the `context` reference may be gone,
    // so it keeps the view's address and `this`; both must outlive the sequence.
    EnemyController* view = &context.view;
    sequence.InsertCallback(duration * 0.5, [this, view] {
      SetupAnimations(view->AnimationController(), midAnimatorParameters);
    });
  }
  sequence.OnComplete(finish);
  data->Sequence = sequence;
}

void Jumping::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  MoveEnemyBehavior::OnStart(finish, context);
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  const Vector3 from = data->Transform().Position();
  const Vector3 end = RandomLanding(context, from, jumpRadius);
  // A leap of 6 units at `jumpSpeed` 4 lasts 1.5 seconds. Landing on the starting place gives 0,
  // and Leap then adds no turn.
  const float duration = glm::length(end - from) / jumpSpeed;
  Leap(finish, context, end, duration,
       TurnDuration(data->Transform().Forward(), end - from, rotationSpeed, duration), midParameters_);
}

void Jumping::AfterJsonRead() {
  JumpingBase::AfterJsonRead();
  BehaviorFields::RequireAtLeast("jumpRadius", jumpRadius, 0);
}

void JumpingToAimingPoint::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  MoveEnemyBehavior::OnStart(finish, context);
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  const Vector3 end = data->TargetPosition;
  // With `jumpSpeed` 2, a target 0.3 away counts as 1 and takes 0.5 seconds; the floor keeps the
  // duration above 0 even when the enemy already stands on the target.
  const float duration = std::max(glm::length(end - data->Transform().Position()), 1.0f) / jumpSpeed;
  Leap(finish, context, end, duration, -1.0f, true);
}

void JumpingToAimingPoint::OnFinish(const BehaviorContext& context) const {
  // Comes first because it brings the sequence to its end, which would overwrite a height set
  // before it.
  JumpingBase::OnFinish(context);
  if (EnemyBehaviorData* data = context.view.Data()) {
    Vector3 grounded = data->Transform().Position();
    grounded.y = 0.0f;
    data->Transform().SetPosition(grounded);
  }
}

void ToPlayerPositionJumping::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  MoveEnemyBehavior::OnStart(finish, context);
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  const Vector3 from = data->Transform().Position();
  // Read once, so the leap does not follow a hero who moves on; a difference in height counts
  // toward the distance.
  const Vector3 end = HeroPosition(*data);
  const float duration = glm::length(end - from) / jumpSpeed;
  Leap(finish, context, end, duration,
       TurnDuration(data->Transform().Forward(), end - from, rotationSpeed, duration), false);
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI
