// The angle between two directions, as the turning and aiming code measures it.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "Common/Math/Vector.h"

namespace TW::RH::Common {

// Degrees in [0, 180] between `a` and `b`; 0 when either has (almost) no length.
[[nodiscard]] inline float AngleBetween(const Vector3& a, const Vector3& b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths < 1e-15f) return 0.0f;
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

}  // namespace TW::RH::Common
