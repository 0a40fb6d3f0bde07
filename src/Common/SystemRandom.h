// The game's seeded pseudo-random generator: a subtractive generator whose sequence for a given seed
// is the same on every compiler and standard library (never use std distributions for game rolls).
//
// Which generator to use: every game roll (loot drops, chances in battle, talents, weighted and uniform
// picks of the rules layer) draws from a SystemRandom, usually the battle session's one, handed to the
// code that rolls. `Engine::Random` (the world's `GetRandom()`) is the engine's generator, for
// presentation-side variety that no rule depends on, and is out of the rules layer's reach.
#pragma once

#include <array>
#include <cstdint>

namespace TW::RH::Common {

class SystemRandom {
 public:
  explicit SystemRandom(int32_t seed);
  virtual ~SystemRandom() = default;
  SystemRandom(const SystemRandom&) = default;
  SystemRandom& operator=(const SystemRandom&) = default;

  // A number in [0, 2147483647).
  [[nodiscard]] virtual int32_t Next();
  // A number in [0, maxValue); maxValue must not be negative.
  [[nodiscard]] virtual int32_t Next(int32_t maxValue);
  // A number in [minValue, maxValue); minValue must not exceed maxValue. Ranges wider than
  // 2147483647 take two draws.
  [[nodiscard]] virtual int32_t Next(int32_t minValue, int32_t maxValue);
  // A unit draw in [0, 1): one integer draw divided by 2147483647.
  [[nodiscard]] virtual double NextDouble();

 protected:
  // For scripted generators in tests: a generator with an empty state that must override every draw.
  SystemRandom() = default;

 private:
  [[nodiscard]] int32_t InternalSample();
  [[nodiscard]] double Sample() { return InternalSample() * (1.0 / kMBig); }
  [[nodiscard]] double SampleForLargeRange();

  static constexpr int32_t kMBig = 2147483647;
  static constexpr int32_t kMSeed = 161803398;

  std::array<int32_t, 56> seedArray_{};
  int32_t inext_ = 0;
  int32_t inextp_ = 21;
};

}  // namespace TW::RH::Common
