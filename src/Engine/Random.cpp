#include "Engine/Random.h"

namespace TW::RH::Engine {

void Random::InitState(uint32_t seed) {
  // Spread the seed over the state (Knuth's multiplier, as in MT19937 seeding); never all zero.
  state_[0] = seed;
  for (uint32_t i = 1; i < 4; ++i) state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
  if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[3] = 1;
}

uint32_t Random::NextUInt() {
  uint32_t t = state_[0];
  t ^= t << 11;
  t ^= t >> 8;
  state_[0] = state_[1];
  state_[1] = state_[2];
  state_[2] = state_[3];
  state_[3] ^= (state_[3] >> 19) ^ t;
  return state_[3];
}

float Random::Value() {
  // 24 bits fill a float's mantissa exactly.
  return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1u);
}

int32_t Random::Range(int32_t min, int32_t max) {
  if (max <= min) return min;
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  // Draws past the largest multiple of the span are redrawn, so no value is favoured.
  const uint32_t limit = UINT32_MAX - UINT32_MAX % span;
  uint32_t draw = NextUInt();
  while (draw >= limit) draw = NextUInt();
  return static_cast<int32_t>(static_cast<int64_t>(min) + draw % span);
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

Common::Vector2 Random::InsideUnitCircle() {
  for (;;) {
    // Braces draw in written order; a constructor's arguments may be drawn in any order.
    const Common::Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}

Common::Vector3 Random::InsideUnitSphere() {
  for (;;) {
    const Common::Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

}  // namespace TW::RH::Engine
