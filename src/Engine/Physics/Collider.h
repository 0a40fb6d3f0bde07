// Colliders: the shapes physics sees, as components of game objects. The game is played on the ground
// plane, so a collider is an outline in world x-z (a circle for spheres and capsules, a turned rectangle
// for boxes) standing over a vertical range:
//   box       outline size.x by size.z, range center.y +- size.y / 2
//   sphere    circle of `radius`,       range center.y +- radius
//   capsule   circle of `radius`,       range center.y +- max(height / 2, radius)  (upright)
// all in the object's frame: scaled by its lossy scale, turned by its yaw only (colliders stay upright),
// placed at its position. The layer is the object's layer; the tag is the object's tag.
//
// A collider belongs to the nearest enabled Rigidbody on its object or an ancestor (its attached body) and
// moves with it; without one it is static and follows its transform at each physics step.
// Enabled on an active object it takes part in physics; disabled, deactivated or destroyed it leaves at
// once: queries no longer meet it and its trigger overlaps end with exits (see ContactReceiver.h).
// Changes of size, centre, trigger flag, scale, layer or placement reach physics at the next step;
// queries made earlier see the collider as the last step left it (a newly enabled one as it was enabled).
#pragma once

#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Engine/Component.h"
#include "Engine/Physics/PhysicsTypes.h"

class b2Fixture;
class b2Body;

namespace TW::RH::Engine::Physics {

class PhysicsWorld;
class Rigidbody;

enum class ColliderKind : uint8_t { Box, Sphere, Capsule };

// A collider's outline and vertical range in its object's frame, scaled; what the physics world builds.
struct ColliderShape {
  bool circle = false;
  Common::Vector2 center{0.0f};       // object-local x, z
  Common::Vector2 halfExtents{0.5f};  // boxes
  float radius = 0.5f;                // circles
  float yCenter = 0.0f;
  float yHalf = 0.5f;
};

class Collider : public Component {
 public:
  ~Collider() override;

  void OnEnable() override;
  void OnDisable() override;

  [[nodiscard]] virtual ColliderKind Kind() const = 0;

  // A trigger does not push or stop anything; it reports overlaps (OnTriggerEnter / OnTriggerExit).
  [[nodiscard]] bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Offset of the shape in the object's frame (world units before scaling).
  [[nodiscard]] const Common::Vector3& Center() const { return center_; }
  void SetCenter(const Common::Vector3& center);

  // The body this collider moves with, or none; none while the collider is not taking part.
  [[nodiscard]] Rigidbody* AttachedRigidbody() const { return body_; }
  // The world box around the collider as its transform stands now.
  [[nodiscard]] Bounds GetBounds() const;
  // The world vertical range [min, max] as the last physics step (or enabling) left it.
  [[nodiscard]] float MinHeight() const { return yMin_; }
  [[nodiscard]] float MaxHeight() const { return yMax_; }

  // The outline and range in the object's frame for a lossy scale.
  [[nodiscard]] virtual ColliderShape Shape(const Common::Vector3& scale) const = 0;

 protected:
  // Keys: Engine/Physics/PhysicsFields.cpp
  static const Json::Fields<Collider>& BaseFields();
  // Derived setters call this after a change of shape.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;

  Common::Vector3 center_{0.0f};
  bool isTrigger_ = false;

  // Kept by the physics world while the collider takes part.
  PhysicsWorld* physics_ = nullptr;
  size_t index_ = 0;
  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;  // the static body of a collider without an attached body
  Rigidbody* body_ = nullptr;
  bool needsBuild_ = false;
  int layer_ = 0;
  int coarseItem_ = -1;  // its fixture's place in the ray grid, or -1
  float yMin_ = 0.0f;
  float yMax_ = 0.0f;
  // The placement the fixture was built for: scale, and the pose in its body's frame (static: world).
  Common::Vector3 builtScale_{0.0f};
  Common::Vector2 builtOffset_{0.0f};
  float builtAngle_ = 0.0f;
  float builtYCenter_ = 0.0f;
  float builtYHalf_ = 0.0f;
};

class BoxCollider final : public Collider {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.Engine.Physics.BoxCollider";
  // Keys: Engine/Physics/PhysicsFields.cpp
  static const Json::Fields<BoxCollider>& JsonFields();

  [[nodiscard]] ColliderKind Kind() const override { return ColliderKind::Box; }
  // Full extents along the object's x, y and z; negative values count as their size.
  [[nodiscard]] const Common::Vector3& Size() const { return size_; }
  void SetSize(const Common::Vector3& size);
  [[nodiscard]] ColliderShape Shape(const Common::Vector3& scale) const override;

 private:
  Common::Vector3 size_{1.0f};
};

class SphereCollider final : public Collider {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.Engine.Physics.SphereCollider";
  // Keys: Engine/Physics/PhysicsFields.cpp
  static const Json::Fields<SphereCollider>& JsonFields();

  [[nodiscard]] ColliderKind Kind() const override { return ColliderKind::Sphere; }
  // Scaled by the largest of the object's three scale factors.
  [[nodiscard]] float Radius() const { return radius_; }
  void SetRadius(float radius);
  [[nodiscard]] ColliderShape Shape(const Common::Vector3& scale) const override;

 private:
  float radius_ = 0.5f;
};

class CapsuleCollider final : public Collider {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.Engine.Physics.CapsuleCollider";
  // Keys: Engine/Physics/PhysicsFields.cpp
  static const Json::Fields<CapsuleCollider>& JsonFields();

  [[nodiscard]] ColliderKind Kind() const override { return ColliderKind::Capsule; }
  // Scaled by the larger of the object's x and z scale.
  [[nodiscard]] float Radius() const { return radius_; }
  void SetRadius(float radius);
  // End to end, along the object's y; scaled by its y scale.
  [[nodiscard]] float Height() const { return height_; }
  void SetHeight(float height);
  [[nodiscard]] ColliderShape Shape(const Common::Vector3& scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
};

}  // namespace TW::RH::Engine::Physics
