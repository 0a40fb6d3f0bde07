// Rounding and float-to-integer conversions that never hit undefined behaviour: halves round to the
// even neighbour, and out-of-range or NaN inputs are clamped instead of cast.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace TW::RH::Common {

// Nearest integral value, a tie going to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
[[nodiscard]] inline double RoundToEven(double value) {
  const double floor = std::floor(value);
  const double diff = value - floor;
  if (diff > 0.5) return floor + 1.0;
  if (diff < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

// Truncates toward zero into the integer type; NaN gives 0, values beyond the range give its bounds.
template <class Int>
[[nodiscard]] Int ClampCast(double value) {
  static_assert(std::numeric_limits<Int>::is_integer);
  if (std::isnan(value)) return 0;
  // The bounds as doubles: min is exact (a power of two), max + 1 is exact too.
  constexpr double kMin = static_cast<double>(std::numeric_limits<Int>::min());
  constexpr double kMaxPlusOne = static_cast<double>(std::numeric_limits<Int>::max() / 2 + 1) * 2.0;
  if (value <= kMin) return std::numeric_limits<Int>::min();
  if (value >= kMaxPlusOne) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);
}

[[nodiscard]] inline int32_t ClampToInt32(double value) {
  return ClampCast<int32_t>(value);
}
[[nodiscard]] inline int64_t ClampToInt64(double value) {
  return ClampCast<int64_t>(value);
}

// Nearest 32-bit integer, halves to even, clamped to the type's range.
[[nodiscard]] inline int32_t RoundToEvenInt(double value) {
  return ClampToInt32(RoundToEven(value));
}

}  // namespace TW::RH::Common
