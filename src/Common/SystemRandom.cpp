/*
 * Produces a repeatable sequence by subtracting pairs of entries in a 55-entry ring and writing
 * each result back. The constructor fills and mixes the ring, InternalSample advances it, and the
 * public methods scale what it returns. Adding, dropping or reordering a draw therefore shifts the
 * later results for that seed.
 */
#include "Common/SystemRandom.h"

#include <stdexcept>

namespace TW::RH::Common {

namespace {

// The published algorithm relies on 32-bit wrap-around in its seeding loop; do it without signed overflow.
int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace

SystemRandom::SystemRandom(int32_t seed) {
  // Negating INT32_MIN would overflow, so it maps to kMBig. Seeds 7 and -7 give the same sequence.
  const int32_t subtraction = seed == INT32_MIN ? kMBig : (seed < 0 ? -seed : seed);
  int32_t mj = kMSeed - subtraction;
  seedArray_[55] = mj;
  int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so the loop fills slots 1 to 54 once each: 21, 42, 8 and so on.
    const int ii = (21 * i) % 55;
    seedArray_[ii] = mk;
    mk = WrapSub(mj, mk);
    if (mk < 0) mk = WrapSub(mk, -kMBig);
    mj = seedArray_[ii];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      seedArray_[i] = WrapSub(seedArray_[i], seedArray_[1 + (i + 30) % 55]);
      if (seedArray_[i] < 0) seedArray_[i] = WrapSub(seedArray_[i], -kMBig);
    }
  }
  inext_ = 0;
  inextp_ = 21;
}

int32_t SystemRandom::InternalSample() {
  int32_t locINext = inext_ + 1;
  int32_t locINextp = inextp_ + 1;
  if (locINext >= 56) locINext = 1;
  if (locINextp >= 56) locINextp = 1;
  int32_t retVal = WrapSub(seedArray_[locINext], seedArray_[locINextp]);
  if (retVal == kMBig) --retVal;
  if (retVal < 0) retVal = WrapSub(retVal, -kMBig);
  seedArray_[locINext] = retVal;
  inext_ = locINext;
  inextp_ = locINextp;
  return retVal;
}

double SystemRandom::SampleForLargeRange() {
  int32_t result = InternalSample();
  const bool negative = InternalSample() % 2 == 0;
  if (negative) result = -result;
  double d = result;
  d += kMBig - 1;
  // The shifted sum runs from 0 to 4294967292 and the divisor is 4294967293, so the result stays
  // below 1.
  d /= 2.0 * static_cast<uint32_t>(kMBig) - 1;
  return d;
}

int32_t SystemRandom::Next() {
  return InternalSample();
}

int32_t SystemRandom::Next(int32_t maxValue) {
  if (maxValue < 0) throw std::out_of_range("maxValue must not be negative");
  return static_cast<int32_t>(Sample() * maxValue);
}

int32_t SystemRandom::Next(int32_t minValue, int32_t maxValue) {
  if (minValue > maxValue) throw std::out_of_range("minValue must not exceed maxValue");
  // Widened first, since a span such as -2000000000 to 2000000000 does not fit int32_t.
  const int64_t range = static_cast<int64_t>(maxValue) - minValue;
  if (range <= kMBig) return static_cast<int32_t>(Sample() * static_cast<double>(range)) + minValue;
  return static_cast<int32_t>(static_cast<int64_t>(SampleForLargeRange() * static_cast<double>(range)) +
                              minValue);
}

double SystemRandom::NextDouble() {
  return Sample();
}

}  // namespace TW::RH::Common
