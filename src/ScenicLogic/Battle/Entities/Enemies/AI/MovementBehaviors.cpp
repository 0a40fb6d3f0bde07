/*
 * Implements standing still and the tick-driven movements: pursuit, walks to a chosen place,
 * retreat, bouncing diagonals and teleporting. OnStart usually picks a target or a direction,
 * repeated OnUpdate calls carry the run on, and OnFinish clears what it left behind. The methods
 * are const, so timer, target, direction and phase flags live in EnemyBehaviorData and pass from
 * one call to the next through it. A typical tick computes a horizontal direction, moves, turns
 * and then asks IsEndOfMove whether to call `finish`.
 */
#include "ScenicLogic/Battle/Entities/Enemies/AI/MovementBehaviors.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "Common/MathUtils.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyBehaviorData.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyFxController.h"
#include "ScenicLogic/Battle/Entities/Enemies/PhysicsNavigation.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI {
namespace {

using ScenicLogic::Common::AnimatorParameter;

// TurnToward compares this with a squared length, where it stands for a length of 0.001;
// CorrectDirection compares it with a single component of a normal.
constexpr float kAlmostZero = 1e-6f;
constexpr float kRandomSphereRadius = 0.5f;
constexpr float kRandomExtraDistance = 100.0f;

void SetKinematic(const EnemyBehaviorData& data, bool kinematic) {
  if (Engine::Physics::Rigidbody* body = data.Rigidbody()) body->SetIsKinematic(kinematic);
}

Vector3 RandomPlace(const BehaviorContext& context, const Vector3& origin, float radius) {
  return PhysicsNavigation::GetRandomPositionWithBoundCheck(context.view.GetWorld().GetPhysics(),
                                                            context.random, origin, radius,
                                                            kRandomSphereRadius, kRandomExtraDistance);
}

}  // namespace

// --- Idle

void Idle::OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const {
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  data->ResetVelocity();
  // Counts frame time, where the moves below count the fixed step. The timer is only ever added to
  // here, so a run relies on finding it at zero. With a Duration of 0 the first tick ends the run.
  data->BehaviorTimer += FrameStep(context);
  if (data->BehaviorTimer >= Duration) finish();
}

void Idle::OnFinish(const BehaviorContext& context) const {
  EnemyBehavior::OnFinish(context);
  if (EnemyBehaviorData* data = context.view.Data()) SetKinematic(*data, false);
}

void Idle::AfterJsonRead() {
  EnemyBehavior::AfterJsonRead();
  BehaviorFields::RequireAtLeastZero("Duration", Duration);
}

// --- the movement base

void MoveEnemyBehavior::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  EnemyBehavior::OnStart(finish, context);
  // Frees a body that an earlier behaviour may have left kinematic. Kinds that need it kinematic
  // must set it after calling this start, as the leaps do.
  if (EnemyBehaviorData* data = context.view.Data()) SetKinematic(*data, false);
  if (EnemyFxController* fx = context.view.FxController()) fx->PlayMove();
}

void MoveEnemyBehavior::OnFinish(const BehaviorContext& context) const {
  EnemyBehavior::OnFinish(context);
  if (EnemyFxController* fx = context.view.FxController()) fx->StopMove();
}

void MoveEnemyBehavior::SetNewAssetValues() {
  startAnimatorParameters = {AnimatorParameter("move_speed", int32_t{1})};
  finishAnimatorParameters = {AnimatorParameter("move_speed", int32_t{0})};
}

void MoveEnemyBehavior::AfterJsonRead() {
  EnemyBehavior::AfterJsonRead();
  // A cast enum can hold a number that no enumerator has. IsEndOfMove would answer false for it on
  // every tick, so the move would never end by its own condition.
  const auto condition = static_cast<int32_t>(endOfMoveCondition);
  if (condition < 0 || condition > 3)
    throw Json::JsonReadError("out of range").WithinKey("EndOfMoveCondition");
  // Zero passes for both but works in opposite ways: a `duration` of 0 ends the move at the first
  // check, while a `radius` of 0 is never met because byRadius compares strictly.
  BehaviorFields::RequireAtLeastZero("duration", duration);
  BehaviorFields::RequireAtLeastZero("radius", radius);
}

// Call it once per tick: the duration check also advances the timer, so a second call would count
// the same step twice.
bool MoveEnemyBehavior::IsEndOfMove(EnemyBehaviorData& data, float deltaTime) const {
  const auto byDuration = [&] {
    data.BehaviorTimer += deltaTime;
    // With a `duration` of 1 and steps of 0.25, a timer starting at 0 reaches the end on the
    // fourth check.
    return duration <= data.BehaviorTimer;
  };
  const auto byRadius = [&] {
    const Vector3 hero = HeroPosition(data);
    const Vector3 own = data.Transform().Position();
    const float dx = hero.x - own.x;
    const float dz = hero.z - own.z;
    // Height is left out, and squares are compared to spare a root. For a hero 1 away in x and 1.5
    // in z, 1 + 2.25 = 3.25 is below 4, so a `radius` of 2 is reached.
    return dx * dx + dz * dz < radius * radius;
  };
  switch (endOfMoveCondition) {
    case EndOfMoveCondition::Duration:
      return byDuration();
    case EndOfMoveCondition::Radius:
      return byRadius();
    case EndOfMoveCondition::DurationOrRadius:
      // With byDuration first, the timer advances on each check, whether or not the hero is near.
      return byDuration() || byRadius();
    // Neither the timer nor the distance is looked at, so the run lasts until something other than
    // this check ends it.
    case EndOfMoveCondition::None:
      break;
  }
  return false;
}

Vector3 MoveEnemyBehavior::HorizontalDirection(const Vector3& from, const Vector3& to) {
  Vector3 delta = to - from;
  delta.y = 0.0f;
  const float length = glm::length(delta);
  // A delta of (3, 5, 4) loses its height, has length 5 and gives (0.6, 0, 0.8). Points almost
  // above one another give zero instead of a division by nearly nothing, so callers must accept a
  // direction of no length.
  return length > 0.00001f ? delta / length : Vector3(0.0f);
}

void MoveEnemyBehavior::MoveBy(EnemyBehaviorData& data, const Vector3& direction, float distance) {
  // Cleared so that the step comes from the target alone and not from leftover motion on top of
  // it.
  data.ResetVelocity();
  const Vector3 target = data.Transform().Position() + direction * distance;
  if (Engine::Physics::Rigidbody* body = data.Rigidbody())
    body->MovePosition(target);
  else
    data.Transform().SetPosition(target);
}

void MoveEnemyBehavior::TurnToward(EnemyBehaviorData& data, const Vector3& direction, float rotationSpeed,
                                   float deltaTime) {
  // A direction this short has no facing, so the enemy keeps its rotation. This happens when a
  // walker stands on its target and HorizontalDirection returned zero.
  if (glm::dot(direction, direction) <= kAlmostZero) return;
  data.Transform().SetRotation(data.GetDeltaRotationByDirection(direction, rotationSpeed, deltaTime));
}

Vector3 MoveEnemyBehavior::HeroPosition(const EnemyBehaviorData& data) {
  const Engine::Transform* hero = data.TargetTransform();
  // Without a hero transform the stored target stands in, so the starts that assign this result to
  // TargetPosition then leave it unchanged.
  return hero != nullptr ? hero->Position() : data.TargetPosition;
}

// --- walking to the hero with re-targeting

void NavigationMovement::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  MoveEnemyBehavior::OnStart(finish, context);
  if (EnemyBehaviorData* data = context.view.Data()) data->TargetPosition = HeroPosition(*data);
}

void NavigationMovement::OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const {
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  const float step = FixedStep(context);
  // Heads for the stored target rather than the hero's present place; the last line of the tick
  // renews it when the navigation data asks for that.
  data->MoveDirection = HorizontalDirection(data->Transform().Position(), data->TargetPosition);
  MoveBy(*data, data->MoveDirection, data->MoveSpeed() * step);
  // Runs on each tick before IsNewTarget is asked, since both work on the same navigation data.
  data->NavigationData.UpdateNavigationInfo(step);
  TurnToward(*data, data->MoveDirection, rotationSpeed, step);
  if (IsEndOfMove(*data, step)) {
    finish();
    // Leaves at once, so that a run that has ended does not write a new target into data the next
    // behaviour also uses.
    return;
  }
  if (data->NavigationData.IsNewTarget()) data->TargetPosition = HeroPosition(*data);
}

void NavigationMovement::OnFinish(const BehaviorContext& context) const {
  MoveEnemyBehavior::OnFinish(context);
  if (EnemyBehaviorData* data = context.view.Data()) data->ResetVelocity();
}

void NavigationMovement::AfterJsonRead() {
  MoveEnemyBehavior::AfterJsonRead();
  BehaviorFields::RequireFinite("rotationSpeed", rotationSpeed);
}

// --- straight at the hero

void IgnoreObstacleMovement::OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const {
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  const float step = FixedStep(context);
  const Vector3 hero = HeroPosition(*data);
  const Vector3 own = data->Transform().Position();
  // The hero is looked up on every tick and no navigation data is consulted, so the path bends
  // straight toward him as he moves.
  data->MoveDirection = HorizontalDirection(own, hero);
  MoveBy(*data, data->MoveDirection, data->MoveSpeed() * step);
  // Turns toward the hero's height as well.
  TurnToward(*data, hero - own, rotationSpeed, step);
  if (IsEndOfMove(*data, step)) finish();
}

void IgnoreObstacleMovement::OnFinish(const BehaviorContext& context) const {
  MoveEnemyBehavior::OnFinish(context);
  if (EnemyBehaviorData* data = context.view.Data()) data->ResetVelocity();
}

void IgnoreObstacleMovement::AfterJsonRead() {
  MoveEnemyBehavior::AfterJsonRead();
  BehaviorFields::RequireFinite("rotationSpeed", rotationSpeed);
}

// --- to a random place

void RandomMovement::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  MoveEnemyBehavior::OnStart(finish, context);
  // Chosen once per run; the ticks only walk toward it.
  if (EnemyBehaviorData* data = context.view.Data())
    data->TargetPosition =
        RandomPlace(context, data->Transform().Position(), static_cast<float>(randomRadius));
}

void RandomMovement::OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const {
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  const float step = FixedStep(context);
  const Vector3 own = data->Transform().Position();
  const Vector3 toTarget = data->TargetPosition - own;
  // The limit is on a squared distance, so 0.005 means about 0.07 units. Inside it the direction
  // is zero: the enemy neither moves nor turns, and waits there until the end condition is met
  // instead of stepping back and forth over the place.
  data->MoveDirection =
      glm::dot(toTarget, toTarget) <= 0.005f ? Vector3(0.0f) : HorizontalDirection(own, data->TargetPosition);
  MoveBy(*data, data->MoveDirection, data->MoveSpeed() * step);
  TurnToward(*data, data->MoveDirection, rotationSpeed, step);
  // Calling an empty std::function throws std::bad_function_call, hence the test.
  if (IsEndOfMove(*data, step) && finish) finish();
}

void RandomMovement::OnFinish(const BehaviorContext& context) const {
  MoveEnemyBehavior::OnFinish(context);
  if (EnemyBehaviorData* data = context.view.Data()) data->ResetVelocity();
}

void RandomMovement::AfterJsonRead() {
  MoveEnemyBehavior::AfterJsonRead();
  BehaviorFields::RequireFinite("rotationSpeed", rotationSpeed);
}

// --- to where the hero stood

void ToPlayerPositionMovement::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  MoveEnemyBehavior::OnStart(finish, context);
  // Stored once and not renewed by the ticks, so the hero can walk away from the goal.
  if (EnemyBehaviorData* data = context.view.Data()) data->TargetPosition = HeroPosition(*data);
}

void ToPlayerPositionMovement::OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const {
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  const float step = FixedStep(context);
  const Vector3 own = data->Transform().Position();
  data->MoveDirection = HorizontalDirection(own, data->TargetPosition);
  // An authored `speed` of 0 means the enemy's own MoveSpeed. At `speed` 3 and a step of 0.02 the
  // tick covers 0.06 units.
  MoveBy(*data, data->MoveDirection, (speed > 0.0f ? speed : data->MoveSpeed()) * step);
  TurnToward(*data, data->MoveDirection, rotationSpeed, step);
  // Measured from `own`, read before this tick's move. Coming within 1 unit, height included, is
  // what ends the run; IsEndOfMove is not asked, so the end condition, `duration` and `radius`
  // play no part.
  const Vector3 left = data->TargetPosition - own;
  if (glm::dot(left, left) < 1.0f) finish();
}

void ToPlayerPositionMovement::OnFinish(const BehaviorContext& context) const {
  MoveEnemyBehavior::OnFinish(context);
  if (EnemyBehaviorData* data = context.view.Data()) data->ResetVelocity();
}

void ToPlayerPositionMovement::AfterJsonRead() {
  MoveEnemyBehavior::AfterJsonRead();
  BehaviorFields::RequireFinite("rotationSpeed", rotationSpeed);
  BehaviorFields::RequireAtLeastZero("speed", speed);
}

// --- holding the zone

void ZoneControl::OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const {
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  const float step = FixedStep(context);
  // Keeps the direction and the navigation data current without a MoveBy, so the tick itself does
  // not shift the enemy.
  data->MoveDirection = HorizontalDirection(data->Transform().Position(), data->TargetPosition);
  data->NavigationData.UpdateNavigationInfo(step);
  if (IsEndOfMove(*data, step)) finish();
}

void ZoneControl::OnFinish(const BehaviorContext& context) const {
  MoveEnemyBehavior::OnFinish(context);
  if (EnemyBehaviorData* data = context.view.Data()) {
    SetKinematic(*data, false);
    data->ResetVelocity();
  }
}

// --- backwards

void BackwardMovement::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  MoveEnemyBehavior::OnStart(finish, context);
  // Fixed for the whole run: the enemy backs off along one straight line, and since the ticks do
  // not turn it, it goes on facing the way it did.
  if (EnemyBehaviorData* data = context.view.Data()) data->MoveDirection = -data->Transform().Forward();
}

void BackwardMovement::OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const {
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  const float step = FixedStep(context);
  // Uses the authored `speed` with no fallback to MoveSpeed, so 0 means standing still here. The
  // step bypasses MoveBy and so leaves the velocity alone until OnFinish.
  const Vector3 target = data->Transform().Position() + data->MoveDirection * (speed * step);
  if (Engine::Physics::Rigidbody* body = data->Rigidbody())
    body->MovePosition(target);
  else
    data->Transform().SetPosition(target);
  if (IsEndOfMove(*data, step)) finish();
}

void BackwardMovement::OnFinish(const BehaviorContext& context) const {
  MoveEnemyBehavior::OnFinish(context);
  if (EnemyBehaviorData* data = context.view.Data()) {
    // A later behaviour that reads the target without setting it finds the origin, not the place
    // of an earlier run.
    data->TargetPosition = Vector3(0.0f);
    data->ResetVelocity();
  }
}

void BackwardMovement::AfterJsonRead() {
  MoveEnemyBehavior::AfterJsonRead();
  BehaviorFields::RequireAtLeastZero("speed", speed);
}

// --- diagonals with bounces

void DiagonalMovement::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  MoveEnemyBehavior::OnStart(finish, context);
  // Relies on Range leaving out its upper bound, since an index equal to the size would lie past
  // the last direction.
  if (EnemyBehaviorData* data = context.view.Data())
    data->MoveDirection =
        Directions[static_cast<size_t>(context.random.Range(0, static_cast<int32_t>(Directions.size())))];
}

// The callback is ignored, so this run ends only from outside, whatever the end condition says.
void DiagonalMovement::OnUpdate(const FinishCallback&, const BehaviorContext& context) const {
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  auto& bounces = data->EnemyBounce();
  // Takes the waiting contacts front first, each reflecting the direction the one before it left,
  // and removes them so that a contact turns the enemy only once.
  while (!bounces.empty()) {
    data->MoveDirection = ChangeDirection(data->MoveDirection, bounces.front().Normal);
    bounces.pop_front();
  }
  // Ticks once per frame but steps by the physics step's length.
  MoveBy(*data, data->MoveDirection, data->MoveSpeed() * FixedStep(context));
  TurnToward(*data, data->MoveDirection, rotationSpeed, FrameStep(context));
}

void DiagonalMovement::OnFinish(const BehaviorContext& context) const {
  MoveEnemyBehavior::OnFinish(context);
  if (EnemyBehaviorData* data = context.view.Data()) {
    // Contacts still waiting would otherwise bend the next diagonal run on its first tick.
    data->EnemyBounce().clear();
    data->ResetVelocity();
  }
}

void DiagonalMovement::AfterJsonRead() {
  MoveEnemyBehavior::AfterJsonRead();
  BehaviorFields::RequireFinite("rotationSpeed", rotationSpeed);
}

// For a normal along one axis, makes the direction point into the wall before it is reflected.
// With normal (1, 0, 0), an enemy already leaving along (1, 0, 1) becomes (-1, 0, 1), which
// ChangeDirection turns back into (1, 0, 1); a repeated contact with the same wall thus cannot
// send it into the wall. Normals slanted in both axes leave the direction as it is.
Vector3 DiagonalMovement::CorrectDirection(const Vector3& normal, Vector3 direction) {
  // A tie (both almost zero) goes to z.
  if (std::abs(normal.x) < kAlmostZero)
    direction.z = -normal.z;
  else if (std::abs(normal.z) < kAlmostZero)
    direction.x = -normal.x;
  return direction;
}

Vector3 DiagonalMovement::ChangeDirection(const Vector3& direction, const Vector3& normal) {
  Vector3 d = CorrectDirection(normal, direction);
  // Mirror reflection, which holds only for a normal of length 1. Direction (-1, 0, -1) on normal
  // (0.6, 0, 0.8) has a dot product of -1.4, so k is 2.8 and the result is (0.68, 0, 1.24).
  const float k = -2.0f * glm::dot(normal, d);
  d.x += k * normal.x;
  d.z += k * normal.z;
  // Snaps each component to a whole number, so (0.68, 0, 1.24) becomes (1, 0, 1) and errors do not
  // build up over many bounces. Halves go to the even neighbour: 0.5 gives 0 and 1.5 gives 2.
  return {static_cast<float>(TW::RH::Common::RoundToEven(d.x)), 0.0f,
          static_cast<float>(TW::RH::Common::RoundToEven(d.z))};
}

// --- teleport

void Teleporting::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  MoveEnemyBehavior::OnStart(finish, context);
  // Has to be paired with the ToggleIgnore(false) in OnFinish, or the enemy would keep this state
  // after the run.
  context.view.ToggleIgnore(true);
  if (EnemyFxController* fx = context.view.FxController()) {
    // Both effects are requested up front with delays of their own, which OnUpdate does not
    // compare with `startDelay` and `finishDelay`.
    fx->TeleportStart(fxStartDelay);
    fx->TeleportFinish(fxFinishDelay);
  }
}

void Teleporting::OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const {
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  data->ResetVelocity();
  // One timer serves both waits and is not reset between them. With `startDelay` 0.5 and
  // `finishDelay` 0.3, the enemy moves on the first tick at or past 0.5 and the run ends at or
  // past 0.8. The timer and both flags must be clear when the run starts.
  data->BehaviorTimer += FixedStep(context);
  if (!data->IsStartDelayFinish) {
    if (data->BehaviorTimer >= startDelay) {
      data->IsStartDelayFinish = true;
      data->Transform().SetPosition(
          RandomPlace(context, data->Transform().Position(), static_cast<float>(teleportRadius)));
    }
    // The tick that moves the enemy stops here, so even with both delays at 0 the run takes two
    // ticks: one to move, one to apply the finish list and end.
    return;
  }
  if (!data->IsFinishDelayStart) {
    // The flag lets the finish list be applied once, not on each tick of the second wait.
    data->IsFinishDelayStart = true;
    SetupAnimations(context.view.AnimationController(), finishAnimatorParameters);
  }
  if (data->BehaviorTimer >= startDelay + finishDelay) finish();
}

void Teleporting::OnFinish(const BehaviorContext& context) const {
  // Leaves the playing flag and the move effect as they are.
  context.view.ToggleIgnore(false);
  if (EnemyBehaviorData* data = context.view.Data()) data->ResetVelocity();
}

void Teleporting::AfterJsonRead() {
  MoveEnemyBehavior::AfterJsonRead();
  BehaviorFields::RequireAtLeast("teleportRadius", teleportRadius, 0);
  BehaviorFields::RequireAtLeastZero("startDelay", startDelay);
  BehaviorFields::RequireAtLeastZero("finishDelay", finishDelay);
  BehaviorFields::RequireAtLeastZero("fxStartDelay", fxStartDelay);
  BehaviorFields::RequireAtLeastZero("fxFinishDelay", fxFinishDelay);
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI
