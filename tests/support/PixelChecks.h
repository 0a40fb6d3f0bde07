// The window sizes the tests that draw into a window open, and comparing a read-back pixel with an
// expected colour.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Common/Math/Color.h"

namespace TW::RH::Tests {

// In pixels: the game's own window, a portrait phone's screen, and a small landscape one.
inline constexpr int kGameWidth = 1280;
inline constexpr int kGameHeight = 720;
inline constexpr int kPortraitWidth = 450;
inline constexpr int kPortraitHeight = 800;
inline constexpr int kVgaWidth = 640;
inline constexpr int kVgaHeight = 480;

// True when each of red, green and blue is within `tolerance` of the colour's 8-bit value; alpha is
// not compared (the window's alpha says nothing of what is seen).
inline bool Near(std::array<uint8_t, 4> pixel, TW::RH::Common::Color expected, int tolerance) {
  const float channels[] = {expected.r, expected.g, expected.b};
  for (int i = 0; i < 3; ++i)
    if (std::abs(pixel[i] - static_cast<int>(channels[i] * 255.0f + 0.5f)) > tolerance) return false;
  return true;
}

inline std::string Describe(std::array<uint8_t, 4> pixel) {
  return std::to_string(pixel[0]) + " " + std::to_string(pixel[1]) + " " + std::to_string(pixel[2]);
}

}  // namespace TW::RH::Tests
