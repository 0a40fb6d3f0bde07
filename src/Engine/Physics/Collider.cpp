/*
 * Connects collider components to the physics world and computes their shapes. Enabling registers
 * a collider and disabling unregisters it, while setters store the new value and report it through
 * ShapeChanged. Each derived Shape scales its own dimensions into a flat outline plus a vertical
 * range, which GetBounds turns and places in the world.
 */
#include "Engine/Physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "Engine/GameObject.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/World.h"

namespace TW::RH::Engine::Physics {

using Common::Vector2;
using Common::Vector3;

// The derived part is already gone here, so nothing reached from this call may use the virtual
// Shape or Kind.
Collider::~Collider() {
  if (physics_ != nullptr) physics_->Forget(*this);
}

void Collider::OnEnable() {
  GetWorld().GetPhysics().Register(*this);
}

void Collider::OnDisable() {
  if (physics_ != nullptr) physics_->Unregister(*this);
}

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  // With no physics world attached the setter's value is simply stored.
  if (physics_ != nullptr) physics_->ShapeChanged(*this);
}

Bounds Collider::GetBounds() const {
  const Transform& transform = GetTransform();
  const ColliderShape shape = Shape(transform.LossyScale());
  const Vector3 position = transform.Position();
  const float yaw = glm::radians(transform.Yaw());
  const float c = std::cos(yaw), s = std::sin(yaw);
  // Object-local (x, z) turned by the yaw: right is (cos, -sin), forward (sin, cos) in world (x, z).
  const Vector2 center{position.x + shape.center.x * c + shape.center.y * s,
                       position.z - shape.center.x * s + shape.center.y * c};
  Vector2 half{shape.radius, shape.radius};
  if (!shape.circle) {
    // The box around a turned rectangle: half extents (2, 0.5) at yaw 90 become (0.5, 2).
    half = {std::abs(c) * shape.halfExtents.x + std::abs(s) * shape.halfExtents.y,
            std::abs(s) * shape.halfExtents.x + std::abs(c) * shape.halfExtents.y};
  }
  const float y = position.y + shape.yCenter;
  return {{center.x - half.x, y - shape.yHalf, center.y - half.y},
          {center.x + half.x, y + shape.yHalf, center.y + half.y}};
}

void BoxCollider::SetSize(const Vector3& size) {
  size_ = size;
  ShapeChanged();
}

ColliderShape BoxCollider::Shape(const Vector3& scale) const {
  ColliderShape shape;
  // The outline's second coordinate is the object's z. The centre keeps the sign of the scale, so
  // a negative scale mirrors the offset, while the extents stay positive.
  shape.center = {Center().x * scale.x, Center().z * scale.z};
  shape.halfExtents = {std::abs(size_.x * scale.x) * 0.5f, std::abs(size_.z * scale.z) * 0.5f};
  shape.yCenter = Center().y * scale.y;
  shape.yHalf = std::abs(size_.y * scale.y) * 0.5f;
  return shape;
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

ColliderShape SphereCollider::Shape(const Vector3& scale) const {
  ColliderShape shape;
  shape.circle = true;
  shape.center = {Center().x * scale.x, Center().z * scale.z};
  shape.radius = std::abs(radius_) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  shape.yCenter = Center().y * scale.y;
  // The largest scale factor also sets the vertical half, so an unevenly scaled sphere stays
  // round.
  shape.yHalf = shape.radius;
  return shape;
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

ColliderShape CapsuleCollider::Shape(const Vector3& scale) const {
  ColliderShape shape;
  shape.circle = true;
  shape.center = {Center().x * scale.x, Center().z * scale.z};
  shape.radius = std::abs(radius_) * std::max(std::abs(scale.x), std::abs(scale.z));
  shape.yCenter = Center().y * scale.y;
  // Never less than the radius: at scale 1, height 1 with radius 0.8 gives 0.8, not 0.5.
  shape.yHalf = std::max(std::abs(height_ * scale.y) * 0.5f, shape.radius);
  return shape;
}

}  // namespace TW::RH::Engine::Physics
