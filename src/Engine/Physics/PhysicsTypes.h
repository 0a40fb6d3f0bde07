// The plain records physics queries and contact callbacks hand out: ray hits, axis-aligned bounds, contact
// points. Distances are in world units (metres), heights along world +y.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "Common/Math/Vector.h"

namespace TW::RH::Engine::Physics {

class Collider;
class Rigidbody;

// Every layer.
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
// Every layer but "Ignore Raycast" (layer 2): the mask a query uses when none is given.
inline constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);
// No length limit. Queries clip unlimited rays at kMaxQueryDistance.
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kMaxQueryDistance = 100000.0f;

// Whether a query meets trigger colliders.
enum class QueryTriggers : uint8_t { Collide, Ignore };

// How AddForce changes a dynamic body's velocity at the next step: Force and Acceleration act over the
// step (Force divided by the mass), Impulse and VelocityChange at once (Impulse divided by the mass).
enum class ForceMode : uint8_t { Force, Acceleration, Impulse, VelocityChange };

struct RaycastHit {
  Common::Vector3 point{0.0f};
  // Out of the surface that was met, in the ground plane (y = 0).
  Common::Vector3 normal{0.0f};
  // From the query's origin to `point` (for sphere casts: how far the sphere's centre travelled).
  float distance = 0.0f;
  Collider* collider = nullptr;
  // The body the collider is attached to, or none.
  Rigidbody* rigidbody = nullptr;
  // The layer of the collider's object.
  int layer = 0;
};

// A box aligned with the world axes.
struct Bounds {
  Common::Vector3 min{0.0f};
  Common::Vector3 max{0.0f};

  [[nodiscard]] Common::Vector3 Center() const { return (min + max) * 0.5f; }
  [[nodiscard]] Common::Vector3 Size() const { return max - min; }
  // Faces included.
  [[nodiscard]] bool Contains(const Common::Vector3& point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
  }
};

struct ContactPoint {
  Common::Vector3 point{0.0f};
  // Points from the other collider towards the one receiving the callback, in the ground plane.
  Common::Vector3 normal{0.0f};
};

// What a receiver learns when two solid colliders start touching. `collider` and `rigidbody` are the
// other side's; `thisCollider` is the receiver's own.
struct Collision {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  Collider* thisCollider = nullptr;
  // The other side's velocity minus this side's, when the contact began.
  Common::Vector3 relativeVelocity{0.0f};
  std::array<ContactPoint, 2> contacts{};
  int contactCount = 0;

  [[nodiscard]] const ContactPoint& GetContact(int index) const {
    return contacts.at(static_cast<size_t>(index));
  }
};

}  // namespace TW::RH::Engine::Physics
