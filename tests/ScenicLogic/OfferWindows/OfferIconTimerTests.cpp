// The offer icon's countdown text.
#include <gtest/gtest.h>

#include <cstdint>

#include "ScenicLogic/UI/IconOfferController.h"

namespace TW::RH::Tests {
namespace {

// Checks that the countdown text drops parts of a second (999 ms gives 00:00:00), shows a time
// already past as zero and lets the hours run beyond a day, as in 26:00:00.
TEST(OfferIconTimer, TheCountdownKeepsItsWholeHours) {
  using ScenicLogic::UI::IconOfferController;
  const struct {
    int64_t milliseconds;
    const char* text;
  } cases[] = {
      {(3 * 3600 + 5 * 60 + 9) * 1000LL, "03:05:09"},
      {45 * 1000LL, "00:00:45"},
      {26 * 3600 * 1000LL, "26:00:00"},
      {999, "00:00:00"},
      {-5000, "00:00:00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IconOfferController::FormatTimeLeft(c.milliseconds), c.text) << c.milliseconds;
}

}  // namespace
}  // namespace TW::RH::Tests
