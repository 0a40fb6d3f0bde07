/*
 * Eases the marker's local position towards a point set by the last significant direction, one
 * share of the remaining way per call.
 */
#include "ScenicLogic/Battle/Player/Moving/PointerController.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "Engine/GameObject.h"
#include "Engine/World.h"

namespace TW::RH::ScenicLogic::Battle::Player::Moving {

void PointerController::Awake() {
  GetGameObject().SetActive(false);
}

void PointerController::Move(const Vector3& direction) {
  if (glm::dot(direction, direction) > kEpsilon) direction_ = direction;
  Engine::Transform& transform = GetTransform();
  // Only the direction's length matters here: 0.5 with a maxDistance of 3 puts the target at z =
  // 1.5.
  const Vector3 target{0.0f, 0.5f, maxDistance_ * glm::length(direction_)};
  const Engine::Time& time = GetWorld().GetTime();
  const float t = std::clamp(time.FixedDeltaTime() * time.TimeScale() * speed_, 0.0f, 1.0f);
  const Vector3 current = transform.LocalPosition();
  transform.SetLocalPosition(current + (target - current) * t);
  const Vector3 euler = transform.EulerAngles();
  // Clears the world yaw, so the marker doesn't turn with its parent though its position does.
  transform.SetEulerAngles({euler.x, 0.0f, euler.z});
}

void PointerController::SetActive(bool value) {
  GetGameObject().SetActive(value);
}

}  // namespace TW::RH::ScenicLogic::Battle::Player::Moving
