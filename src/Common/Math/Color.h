// An RGBA colour with float channels, nominally 0..1 (values outside are allowed, as in HDR tints).
#pragma once

namespace TW::RH::Common {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  friend bool operator==(const Color&, const Color&) = default;
};

// Componentwise linear blend; `t` is not clamped.
[[nodiscard]] constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace TW::RH::Common
