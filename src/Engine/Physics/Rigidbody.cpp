/*
 * Holds a body's settings and motion in fields and mirrors them into a Box2D body while body_ is
 * set. Setters store the value first and then pass it on, so it is kept even without a body, while
 * the velocity getters prefer the live body. Forces and moves are only queued here for the next
 * physics step. The ground plane's (x, z) becomes Box2D's (x, y).
 */
#include "Engine/Physics/Rigidbody.h"

#include <box2d/b2_body.h>

#include "Engine/GameObject.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/World.h"

namespace TW::RH::Engine::Physics {

using Common::Vector2;
using Common::Vector3;

Rigidbody::~Rigidbody() {
  if (physics_ != nullptr) physics_->Forget(*this);
}

void Rigidbody::OnEnable() {
  GetWorld().GetPhysics().Register(*this);
}

void Rigidbody::OnDisable() {
  if (physics_ != nullptr) physics_->Unregister(*this);
}

void Rigidbody::SetMass(float kilograms) {
  // Written as a negation so that NaN, which fails every comparison, is refused too and never
  // reaches the divisions in AddForce.
  if (!(kilograms > 0.0f)) return;
  mass_ = kilograms;
  if (physics_ != nullptr) physics_->ApplyMass(*this);
}

void Rigidbody::SetDrag(float drag) {
  drag_ = drag;
  if (body_ != nullptr) body_->SetLinearDamping(drag);
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  if (body_ != nullptr) body_->SetAngularDamping(drag);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  // Repeating the current mode must not reach the resets below, which would stop a moving body.
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  velocity_ = {0.0f, 0.0f};
  angularVelocity_ = 0.0f;
  pendingVelocityChange_ = pendingAcceleration_ = {0.0f, 0.0f};
  if (body_ == nullptr) return;
  body_->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
  body_->SetLinearVelocity({0.0f, 0.0f});
  body_->SetAngularVelocity(0.0f);
  // Box2D's SetType recomputes the mass from the fixtures, so this has to follow it. It relies on
  // physics_ being set whenever body_ is.
  physics_->ApplyMass(*this);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (body_ != nullptr) body_->SetFixedRotation(freeze);
}

Vector3 Rigidbody::Velocity() const {
  if (body_ == nullptr) return {velocity_.x, 0.0f, velocity_.y};
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, 0.0f, v.y};
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  if (isKinematic_) return;
  velocity_ = {velocity.x, velocity.z};
  if (body_ != nullptr) body_->SetLinearVelocity({velocity.x, velocity.z});
}

Vector3 Rigidbody::AngularVelocity() const {
  // Box2D turns counter-clockwise in (x, z), which is a negative yaw.
  return {0.0f, body_ != nullptr ? -body_->GetAngularVelocity() : angularVelocity_, 0.0f};
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
  if (isKinematic_) return;
  angularVelocity_ = velocity.y;
  // The sign flips here and back in AngularVelocity: a yaw of 2 is stored as 2 but given to Box2D
  // as -2.
  if (body_ != nullptr) body_->SetAngularVelocity(-velocity.y);
}

Vector3 Rigidbody::Position() const {
  return GetTransform().Position();
}

void Rigidbody::MovePosition(const Vector3& position) {
  moveTarget_ = Vector2{position.x, position.z};
  if (body_ != nullptr) body_->SetAwake(true);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (isKinematic_) return;
  const Vector2 planar{force.x, force.z};
  switch (mode) {
    case ForceMode::Force:
      // With mass 2, a force of (4, 0, 6) adds (2, 3).
      pendingAcceleration_ += planar / mass_;
      break;
    case ForceMode::Acceleration:
      pendingAcceleration_ += planar;
      break;
    case ForceMode::Impulse:
      pendingVelocityChange_ += planar / mass_;
      break;
    case ForceMode::VelocityChange:
      pendingVelocityChange_ += planar;
      break;
  }
  if (body_ != nullptr) body_->SetAwake(true);
}

bool Rigidbody::IsSleeping() const {
  return body_ != nullptr && !body_->IsAwake() && !gliding_;
}

void Rigidbody::Sleep() {
  // Cleared first, since IsSleeping reports false for as long as it is set.
  gliding_ = false;
  if (body_ != nullptr) body_->SetAwake(false);
}

void Rigidbody::WakeUp() {
  if (body_ != nullptr) body_->SetAwake(true);
}

}  // namespace TW::RH::Engine::Physics
