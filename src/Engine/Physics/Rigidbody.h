// A body that physics moves: its object's colliders (and those of descendants without a nearer body) move
// with it as one. Dynamic bodies are pushed by contacts, velocities and forces; kinematic bodies move only
// by MovePosition or by setting their transform, and push dynamic bodies without being pushed.
//
// Each physics step, in this order:
//   1. a transform moved or turned since the last step puts the body there (a teleport: nothing in between
//      is met);
//   2. pending forces and velocity changes (AddForce) are applied, then a pending MovePosition sets the
//      velocity that reaches its target in one step;
//   3. the world steps; contacts push and stop bodies (a MovePosition can end short of its target);
//   4. the body's new place is written to its transform (x and z; the height is the transform's own), and
//      after a MovePosition the velocity goes back to what it was before the move.
// No body travels more than 2 units in one step (Box2D's limit; 120 units per second at 60 steps), so a
// longer move ends short. Velocities are in units per second in the ground plane (y is always 0). Rotation:
// bodies turn with their transform's yaw; with freezeRotation off, contacts and angular velocity turn them
// too.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Engine/Component.h"
#include "Engine/Physics/PhysicsTypes.h"

class b2Body;

namespace TW::RH::Engine::Physics {

class Collider;
class PhysicsWorld;

class Rigidbody final : public Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.Engine.Physics.Rigidbody";
  // Keys: Engine/Physics/PhysicsFields.cpp
  static const Json::Fields<Rigidbody>& JsonFields();

  ~Rigidbody() override;

  void OnEnable() override;
  void OnDisable() override;

  // Kilograms; values at or below zero are ignored.
  [[nodiscard]] float Mass() const { return mass_; }
  void SetMass(float kilograms);
  // Linear damping per second: each step the velocity is divided by (1 + step * drag).
  [[nodiscard]] float Drag() const { return drag_; }
  void SetDrag(float drag);
  [[nodiscard]] float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  // Switching to kinematic stops the body; switching back leaves it at rest.
  [[nodiscard]] bool IsKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  [[nodiscard]] bool FreezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);

  // Takes effect at once (the y part is dropped). A kinematic body ignores it.
  [[nodiscard]] Common::Vector3 Velocity() const;
  void SetVelocity(const Common::Vector3& velocity);
  // Radians per second about +y (turning +z towards +x); only y is used.
  [[nodiscard]] Common::Vector3 AngularVelocity() const;
  void SetAngularVelocity(const Common::Vector3& velocity);

  // The body's place: its transform's world position.
  [[nodiscard]] Common::Vector3 Position() const;
  // Moves the body to `position` during the next step, meeting what lies in between (see above). The last
  // call before a step counts. The y part is dropped.
  void MovePosition(const Common::Vector3& position);
  // Applied at the next step (see ForceMode); the y part is dropped. A kinematic body ignores forces.
  void AddForce(const Common::Vector3& force, ForceMode mode = ForceMode::Force);

  // A resting body falls asleep after half a second without motion; velocities, forces and moves wake it.
  [[nodiscard]] bool IsSleeping() const;
  void Sleep();
  void WakeUp();

 private:
  friend class PhysicsWorld;
  friend class Collider;

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool isKinematic_ = false;
  bool freezeRotation_ = true;

  // Kept while the body takes part; the values below stand in for it otherwise.
  PhysicsWorld* physics_ = nullptr;
  size_t index_ = 0;
  b2Body* body_ = nullptr;
  std::vector<Collider*> colliders_;
  Common::Vector2 velocity_{0.0f};
  float angularVelocity_ = 0.0f;  // radians per second, about +y

  Common::Vector2 pendingVelocityChange_{0.0f};  // units per second, applied at once
  Common::Vector2 pendingAcceleration_{0.0f};    // units per second squared, over the step
  std::optional<Common::Vector2> moveTarget_;
  // What the last step left, to tell a transform moved by others since. The yaw is that of the
  // rotation, kept so that an unturned body skips working it out again.
  Common::Vector3 syncedPosition_{0.0f};
  Common::Quaternion syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  float syncedYaw_ = 0.0f;
  Common::Vector2 velocityBeforeMove_{0.0f};
  bool moved_ = false;
  // Moved by the facade in the last step while Box2D let it sleep (see PhysicsWorld::Glide).
  bool gliding_ = false;
};

}  // namespace TW::RH::Engine::Physics
