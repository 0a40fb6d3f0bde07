// The engine's seedable random source (xorshift128), so that a run with a fixed seed repeats exactly on
// every platform. Draws are computed here, never through std distributions (their results vary by library).
//
// Which generator to use: this one (the world's `GetRandom()`) is for engine and presentation code, where a
// draw only varies what is shown (effects, picks the presentation makes itself). Game rolls, whose results
// the rules decide and saves or tests may replay, use `Common::SystemRandom` (the battle session's one).
#pragma once

#include <array>
#include <cstdint>

#include "Common/Math/Vector.h"

namespace TW::RH::Engine {

class Random {
 public:
  explicit Random(uint32_t seed = 0) { InitState(seed); }

  // Restarts the sequence of `seed`.
  void InitState(uint32_t seed);

  [[nodiscard]] uint32_t NextUInt();
  // In [0, 1], both ends included.
  [[nodiscard]] float Value();
  // In [min, max); `min` when the range is empty. Every value is equally likely.
  [[nodiscard]] int32_t Range(int32_t min, int32_t max);
  // In [min, max], both ends included (or [max, min] when reversed).
  [[nodiscard]] float Range(float min, float max);
  // A uniform point of the disc / ball of radius 1.
  [[nodiscard]] Common::Vector2 InsideUnitCircle();
  [[nodiscard]] Common::Vector3 InsideUnitSphere();

 private:
  std::array<uint32_t, 4> state_{};
};

}  // namespace TW::RH::Engine
