/*
 * Steers the hero through a rigidbody, a model transform and an optional marker, each held by a
 * handle that is checked before use. MovePlayer runs once per physics step: it moves the marker,
 * turns the hero and, outside the dead zone, pushes the body. Rotate records the heading that
 * StopPlayerWithRotation later tweens the model to. StopPlayer is the common end of a movement,
 * used by both the turning stop and DisableMovement, and it arms the dead zone for the next one.
 */
#include "ScenicLogic/Battle/Player/Moving/PlayerMovingController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Engine/World.h"

namespace TW::RH::ScenicLogic::Battle::Player::Moving {

using TW::RH::Common::Quaternion;

namespace {

// The normalised linear blend of two rotations, the short way round.
Quaternion Lerp(const Quaternion& from, Quaternion to, float t) {
  // A quaternion and its negative are the same rotation; without the flip, a negative dot product
  // would blend the long way round.
  if (glm::dot(from, to) < 0.0f) to = -to;
  // A linear blend of unit quaternions is shorter than unit length in between, so it must be
  // normalised to remain a rotation.
  return glm::normalize(Quaternion(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                                   from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t));
}

}  // namespace

void PlayerMovingController::AfterJsonRead() const {
  // Written as a negated comparison so that NaN is rejected along with zero and negative values.
  if (!(speedRotationToStop_ > 0.0f))
    throw Json::JsonReadError(
        fmt::format("speedRotationToStop must be above 0 (the final turn lasts a yaw difference divided by "
                    "it), not {}",
                    speedRotationToStop_));
}

void PlayerMovingController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void PlayerMovingController::SetPosition(const Vector3& position) {
  GetTransform().SetPosition(position);
  GetTransform().SetRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

Vector3 PlayerMovingController::GetPosition() const {
  // Falls back to this object's own position when no model is set.
  const Engine::Transform* model = player_.Get();
  return model != nullptr ? model->Position() : GetTransform().Position();
}

void PlayerMovingController::MovePlayer(const Vector3& direction) {
  if (PointerController* pointer = pointerController_.Get()) {
    pointer->SetActive(true);
    pointer->Move(direction);
  }
  // Comes before the dead zone check, so a small deflection already turns the hero while he stands
  // still.
  Rotate(direction);
  // Both axes must be inside the zone to hold him: with a rigidity of 0.2, (0.1, 0, 0.3) moves
  // him.
  if (useRigidity_ && std::abs(direction.x) < rigidity_ && std::abs(direction.z) < rigidity_) return;
  // Once he moves, smaller deflections keep moving him until StopPlayer arms the zone again.
  useRigidity_ = false;
  const float length = glm::length(direction);
  // With the zone disarmed a zero direction can reach this point; the threshold avoids dividing by
  // its length.
  const Vector3 unit = length > 1e-5f ? direction / length : Vector3(0.0f);
  if (Engine::Physics::Rigidbody* body = rigidbody_.Get())
    body->AddForce(unit * currentSpeed_ * speedMultiplier_, Engine::Physics::ForceMode::VelocityChange);
}

void PlayerMovingController::Rotate(const Vector3& direction) {
  if (std::abs(direction.x) < kRounding && std::abs(direction.y) < kRounding &&
      std::abs(direction.z) < kRounding)
    return;
  // Stored before the handle checks, so the heading is kept even when there is nothing to turn. A
  // near-zero direction has returned above and leaves the last heading intact.
  targetRotation_ = Engine::LookRotation(direction, Vector3(0.0f, 1.0f, 0.0f));
  Engine::Physics::Rigidbody* body = rigidbody_.Get();
  const Engine::Transform* model = player_.Get();
  if (body == nullptr || model == nullptr) return;
  const Engine::Time& time = GetWorld().GetTime();
  // The share of the remaining turn covered in this step: 10 x 0.02 s x 1 = 0.2. The cap at 1
  // keeps a large step from overshooting the heading.
  const float t = std::min(speedRotation_ * time.FixedDeltaTime() * time.TimeScale(), 1.0f);
  body->GetTransform().SetRotation(Lerp(model->Rotation(), targetRotation_, t));
}

void PlayerMovingController::StopPlayer() {
  tweenRotation_.Kill();
  tweenRotation_ = {};
  useRigidity_ = true;
  if (PointerController* pointer = pointerController_.Get()) {
    pointer->SetActive(false);
    pointer->Move(Vector3(0.0f));
  }
}

void PlayerMovingController::StopPlayerWithRotation() {
  // Ends any earlier turn first, so two tweens never drive the model's rotation together.
  StopPlayer();
  Engine::Transform* model = player_.Get();
  if (model == nullptr || !tweens_) return;
  const float targetYaw = Engine::ToEulerAngles(targetRotation_).y;
  const float currentYaw = model->EulerAngles().y;
  // A yaw difference of 90 degrees at a rate of 360 per second takes 0.25 s.
  const double seconds = std::fmod(std::abs(targetYaw - currentYaw), 360.0f) / speedRotationToStop_;
  // The callbacks capture a handle, not the raw pointer, so they can test whether the transform
  // still exists.
  Engine::Handle<Engine::Transform> target(*model);
  tweenRotation_ =
      tweens_
          ->To<Quaternion>(
              [target] { return target ? target->Rotation() : Quaternion(1.0f, 0.0f, 0.0f, 0.0f); },
              [target](const Quaternion& rotation) {
                if (target) target->SetRotation(rotation);
              },
              targetRotation_, seconds)
          .SetEase(Engine::Tween::Ease::Linear)
          .SetLink(model->DestroyCancellationToken());
}

void PlayerMovingController::ResetForces() {
  Engine::Physics::Rigidbody* body = rigidbody_.Get();
  if (body == nullptr) return;
  body->SetVelocity(Vector3(0.0f));
  body->SetAngularVelocity(Vector3(0.0f));
}

void PlayerMovingController::EnableMovement() {
  if (Engine::Physics::Rigidbody* body = rigidbody_.Get()) body->SetIsKinematic(false);
}

void PlayerMovingController::DisableMovement() {
  // The plain stop is used here, so no final turn is left running while movement is disabled.
  StopPlayer();
  if (Engine::Physics::Rigidbody* body = rigidbody_.Get()) body->SetIsKinematic(true);
  ResetForces();
}

}  // namespace TW::RH::ScenicLogic::Battle::Player::Moving
