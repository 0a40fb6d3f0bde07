/*
 * Advances a transform along a closed loop of waypoints, or turns it about a local axis, in steps
 * proportional to the frame time. In the cycle, `nextIndex_` names the waypoint approached:
 * `PassWaypoint` moves it on, `Direction` measures the way to it and `Execute` takes the step.
 * Both motions do nothing once their transform is gone.
 */
#include "ScenicLogic/Battle/Entities/Traps/TrapMotions.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

namespace TW::RH::ScenicLogic::Battle::Entities::Traps {

namespace {

constexpr float kOnWaypoint = 0.00001f;

}  // namespace

CycleMovingObject::CycleMovingObject(Engine::Transform& target, float speed, std::vector<Vector3> positions)
    : transform_(target), speed_(speed), positions_(std::move(positions)) {
  if (positions_.empty()) throw std::invalid_argument("a waypoint cycle needs at least one waypoint");
  target.SetPosition(positions_.front());
  // Index 0 is where the object now stands, so this moves the approach on to index 1; with a
  // single waypoint it wraps back to 0 and the object rests.
  PassWaypoint();
  const Vector3 direction = Direction();
  // The local x axis towards the waypoint, upright; standing on it there is no direction to turn to.
  if (glm::length(direction) > kOnWaypoint)
    target.SetRotation(
        Engine::LookRotation(glm::cross(glm::normalize(direction), Vector3(0.0f, 1.0f, 0.0f))));
}

Vector3 CycleMovingObject::Direction() const {
  const Engine::Transform* transform = transform_.Get();
  return transform != nullptr ? positions_[nextIndex_] - transform->Position() : Vector3(0.0f);
}

void CycleMovingObject::PassWaypoint() {
  const Engine::Transform* transform = transform_.Get();
  if (transform == nullptr) return;
  const int count = static_cast<int>(positions_.size());
  const Vector3& approached = positions_[nextIndex_];
  const Vector3 leg = approached - positions_[(nextIndex_ + count - 1) % count];
  // The dot product is zero or negative once the object is level with the waypoint or beyond it
  // along the leg: on a leg from x = 0 to 10, standing at 10.2 gives 10 * -0.2 = -2, and the index
  // moves on.
  if (glm::dot(leg, approached - transform->Position()) <= 0.0f) nextIndex_ = (nextIndex_ + 1) % count;
}

void CycleMovingObject::Execute(float deltaTime) {
  PassWaypoint();
  Engine::Transform* transform = transform_.Get();
  if (transform == nullptr) return;
  const Vector3 direction = Direction();
  const float distance = glm::length(direction);
  if (distance <= kOnWaypoint) return;
  transform->SetPosition(transform->Position() + direction / distance * (speed_ * deltaTime));
}

void RotatingObject::Execute(float deltaTime) {
  Engine::Transform* transform = transform_.Get();
  if (transform == nullptr || glm::length(localAxis_) <= 0.0f) return;
  const TW::RH::Common::Quaternion turn =
      glm::angleAxis(glm::radians(speed_ * deltaTime), glm::normalize(localAxis_));
  // Multiplying on the right applies the turn in the object's own axes; 90 degrees per second over
  // 0.02 s adds 1.8 degrees.
  transform->SetLocalRotation(transform->LocalRotation() * turn);
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Traps
