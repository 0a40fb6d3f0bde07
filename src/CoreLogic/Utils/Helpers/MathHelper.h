// Float tolerance tests with the smallest positive float as tolerance: exact tests in practice.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "Common/Math/Vector.h"

namespace TW::RH::Utils::Helpers {

struct MathHelper {
  static constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

  [[nodiscard]] static bool AlmostEqual(float baseValue, float compareTo) {
    return std::fabs(baseValue - compareTo) < kEpsilon;
  }
  [[nodiscard]] static bool AlmostZero(float baseValue) { return std::fabs(baseValue) < kEpsilon; }
  // |b - a| < max(1e-6 * max(|a|, |b|), 8 * epsilon).
  [[nodiscard]] static bool ApproximatelyEqual(float a, float b) {
    const float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
    return std::fabs(b - a) < tolerance;
  }
  // Per component.
  [[nodiscard]] static bool ApproximatelyEqual(const Vector3& a, const Vector3& b) {
    for (int i = 0; i < 3; ++i) {
      if (!ApproximatelyEqual(a[i], b[i])) return false;
    }
    return true;
  }
};

}  // namespace TW::RH::Utils::Helpers
