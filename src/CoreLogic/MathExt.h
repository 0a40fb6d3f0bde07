// Rounding and clamping helpers of the rules layer.
#pragma once

#include <cmath>
#include <cstdint>

#include "Common/MathUtils.h"

namespace TW::RH {

struct MathExt {
  // Nearest integer, ties to even.
  [[nodiscard]] static int32_t RoundToInt(double value) { return TW::RH::Common::RoundToEvenInt(value); }
  [[nodiscard]] static int32_t FloorToInt(float value) {
    return TW::RH::Common::ClampToInt32(std::floor(value));
  }
  // min when value < min, else max when value > max, else value (min wins when min > max).
  template <class T>
  [[nodiscard]] static T Clamp(T value, T min, T max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
};

}  // namespace TW::RH
