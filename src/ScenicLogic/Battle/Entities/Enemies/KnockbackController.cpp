/*
 * Moves a body in timed physics steps, trimming each step against walls. Play puts two entries
 * into one shared disposable set: a timer that ends the push and a fixed-step callback to OnTick,
 * which passes its step through FixDirection before moving the body. Emptying that set is what
 * stops a push, whether by the timer, by Clear or by the next Play.
 */
#include "ScenicLogic/Battle/Entities/Enemies/KnockbackController.h"

#include <algorithm>
#include <cmath>

#include "Engine/GameObject.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyBehaviorData.h"
#include "ScenicLogic/Common/Layers.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

void KnockbackController::Play(const Vector3& direction, float distance) {
  direction_ = direction;
  disposables_.Clear();
  // A distance of 2 at speed 10 gives 0.2 seconds. `direction` is used at its given length, so an
  // unhindered push covers about `distance` only when it is a unit vector.
  const float duration = distance / Speed;
  // What physics steps by: the fixed step in game time.
  const float stepTime = time_.FixedDeltaTime() * time_.TimeScale();
  if (stepTime >= duration) return;
  disposables_.Add(timers_.After(duration, Engine::Tasks::TimeKind::Game, [this] { disposables_.Clear(); }));
  disposables_.Add(timers_.EveryFixedStep([this] { OnTick(time_.FixedDeltaTime() * time_.TimeScale()); }));
}

void KnockbackController::Clear() {
  disposables_.Clear();
}

void KnockbackController::OnTick(float deltaTime) {
  if (data_ == nullptr) return;
  data_->ResetVelocity();
  const Vector3 step = FixDirection(direction_ * deltaTime * Speed);
  Engine::Physics::Rigidbody* body = data_->Rigidbody();
  if (body == nullptr) return;
  body->MovePosition(data_->Transform().Position() + step);
}

Vector3 KnockbackController::FixDirection(Vector3 step) const {
  if (data_ == nullptr) return step;
  Engine::Physics::Collider* collider = data_->Collider();
  Engine::Transform& transform = data_->Transform();
  Engine::World& world = transform.GetGameObject().GetWorld();
  Engine::Physics::PhysicsWorld& physics = world.GetPhysics();
  const int layer =
      collider != nullptr ? collider->GetGameObject().Layer() : transform.GetGameObject().Layer();
  // Only obstacle layers that the collision matrix lets this body's layer meet count; with none of
  // them the step stays uncut.
  const uint32_t walls = Common::Layers::ObstacleMask() & physics.Matrix().MaskOf(layer);
  if (walls == 0) return step;

  // The body's outline as a circle at its middle height, so the cast meets walls of any height range.
  Vector3 origin = transform.Position();
  float radius = 0.0f;
  if (collider != nullptr) {
    const Engine::Physics::Bounds bounds = collider->GetBounds();
    origin = bounds.Center();
    radius = 0.5f * std::min(bounds.Size().x, bounds.Size().z);
  }
  // X and z are cast separately, so a wall ahead on x leaves the z part whole; y is never changed.
  for (const int axis : {0, 2}) {
    const float along = step[axis];
    if (along == 0.0f) continue;
    Vector3 direction(0.0f);
    direction[axis] = along > 0.0f ? 1.0f : -1.0f;
    Engine::Physics::RaycastHit hit;
    const bool met = radius > 0.0f
                         ? physics.SphereCast(origin, radius, direction, hit, std::fabs(along) + WallSkin,
                                              walls, Engine::Physics::QueryTriggers::Ignore)
                         : physics.Raycast(origin, direction, hit, std::fabs(along) + WallSkin, walls,
                                           Engine::Physics::QueryTriggers::Ignore);
    if (!met) continue;
    // With a step of 0.2 and a hit at 0.15 the room is 0.13, so the body moves 0.13; a hit nearer
    // than the skin gives 0 instead of a move backwards.
    const float room = std::max(0.0f, hit.distance - WallSkin);
    step[axis] = std::min(room, std::fabs(along)) * direction[axis];
  }
  return step;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
