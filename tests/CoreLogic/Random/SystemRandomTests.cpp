/*
 * Fixes the exact output of the seeded generator, so that the same seed gives the same numbers,
 * and checks how the integer draw is scaled to a fraction or a range.
 */
#include "Common/SystemRandom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using TW::RH::Common::SystemRandom;

struct SeedCase {
  int32_t seed;
  std::vector<int32_t> firstDraws;
};

// Expected values worked out from the published subtractive algorithm (seed 0's first draw is the
// well-known 1559595546). The extreme seeds exercise the wrap-around in the seeding loop.
TEST(SystemRandom, SeedFixesTheSequence) {
  // INT32_MIN has no positive counterpart in 32 bits, yet it must give the same sequence as
  // INT32_MAX. Those two differ from seed 0 in the third draw alone among the five listed.
  const std::vector<SeedCase> cases = {
      {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
      {42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
      {-7, {822959691, 1871007331, 1419354884, 112231158, 786909589}},
      {2147483647, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
      {INT32_MIN, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
  };
  for (const auto& c : cases) {
    SystemRandom random(c.seed);
    std::vector<int32_t> draws;
    for (size_t i = 0; i < c.firstDraws.size(); ++i) draws.push_back(random.Next());
    EXPECT_EQ(draws, c.firstDraws) << "seed " << c.seed;
  }
}

TEST(SystemRandom, UnitAndRangedDrawsScaleTheIntegerDraw) {
  SystemRandom unit(42);
  EXPECT_DOUBLE_EQ(unit.NextDouble(), 1434747710.0 / 2147483647.0);

  SystemRandom ranged(42);
  std::vector<int32_t> draws;
  for (int i = 0; i < 5; ++i) draws.push_back(ranged.Next(10, 20));
  // Each draw is scaled to the width of 10 and cut down: 1434747710 / 2147483647 is about 0.668,
  // giving 10 + 6 = 16.
  EXPECT_EQ(draws, (std::vector<int32_t>{16, 11, 11, 15, 11}));

  SystemRandom empty(1);
  // Equal bounds return that bound, while reversed ones throw.
  EXPECT_EQ(empty.Next(5, 5), 5);
  EXPECT_THROW((void)empty.Next(6, 5), std::out_of_range);
}

TEST(SystemRandom, WideRangesStayInside) {
  SystemRandom random(3);
  for (int i = 0; i < 1000; ++i) {
    // The width of this range, 4294967295, does not fit in an int32_t, so it must be computed in a
    // wider type. The upper bound is exclusive.
    const int32_t value = random.Next(INT32_MIN, INT32_MAX);
    EXPECT_LT(value, INT32_MAX);
  }
}

}  // namespace
