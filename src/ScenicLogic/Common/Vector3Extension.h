// Squared and ground-plane distances of battle positions.
#pragma once

#include <cmath>

#include "Common/Math/Vector.h"

namespace TW::RH::ScenicLogic::Common {

struct Vector3Extension {
  [[nodiscard]] static float SqrDistance(const Vector3& a, const Vector3& b) {
    const Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
  }
  // Squared distance in the ground plane (x, z).
  [[nodiscard]] static float SqrDistancSimple(const Vector3& a, const Vector3& b) {
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return dx * dx + dz * dz;
  }
  [[nodiscard]] static float SqrDistancSimple(const Vector3& a) { return a.x * a.x + a.z * a.z; }
  [[nodiscard]] static float DistancSimple(const Vector3& a) { return std::sqrt(SqrDistancSimple(a)); }
};

}  // namespace TW::RH::ScenicLogic::Common
