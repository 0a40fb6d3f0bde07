// The crossed-out price of the offer windows, read from and written back into the store's own price text,
// and the offer icon's countdown text.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ScenicLogic/Battle/UI/WindowManagement/Windows/StarterPackWindow/OfferPrice.h"
#include "ScenicLogic/UI/IconOfferController.h"

namespace TW::RH::Tests {
namespace {

using namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow;

// Checks how a price is found in a store's text, recalculated and written back with the same
// currency sign, decimal mark and grouping. The old-price functions give a new text, or nothing
// when the text holds no number or the discount allows no old price.
struct DiscountCase {
  const char* price;
  double discount;
  std::optional<std::string> oldPrice;
};

TEST(OfferPrice, TheOldPriceOfADiscountedOfferIsWrittenInThePriceTextsOwnStyle) {
  // The old price is the price divided by what the discount leaves: 4.99 / 0.8 = 6.2375 gives
  // 6.24, and 1.99 / 0.34 gives 5.85. At 0 nothing is taken off and at 100 the divisor would be
  // zero, so neither has an old price.
  const DiscountCase cases[] = {
      {"$4.99", 50, "$9.98"},
      {"$4.99", 20, "$6.24"},
      {"$4.99", 0, std::nullopt},
      {"$4.99", 100, std::nullopt},
      {"1,99 $", 66, "5,85 $"},
      {"4,99 €", 50, "9,98 €"},
      {"1 234,50 €", 50, "2 469,00 €"},
      {"1\xC2\xA0" "234,50 €", 50, "2\xC2\xA0" "469,00 €"},
      {"$1,234.50", 50, "$2,469.00"},
      {"¥120", 50, "¥240"},
      {"free", 50, std::nullopt},
  };
  for (const DiscountCase& c : cases) {
    SCOPED_TRACE(std::string(c.price) + " at " + std::to_string(c.discount));
    EXPECT_EQ(OldPriceForDiscount(c.price, c.discount), c.oldPrice);
  }
}

TEST(OfferPrice, TheMergeOffersOldPriceIsThePriceTimesItsMultiplierToWholeCentsHalvesToEven) {
  EXPECT_EQ(OldPriceForMultiplier("$2.99", 2.0), "$5.98");
  EXPECT_EQ(OldPriceForMultiplier("3,99 $", 2.0), "7,98 $");
  EXPECT_EQ(OldPriceForMultiplier("$4.99", 1.0), "$4.99") << "a multiplier of 1 keeps the price";
  // Halves go to the even cent: 12.5 becomes 12 and 13.5 becomes 14.
  EXPECT_DOUBLE_EQ(RoundToCents(0.125 * 1.0), 0.12);
  EXPECT_DOUBLE_EQ(RoundToCents(0.135), 0.14);
  EXPECT_EQ(OldPriceForMultiplier("no price", 2.0), std::nullopt);
}

TEST(OfferPrice, TheNumberIsTheFirstOneOfTheTextWithItsMarks) {
  const auto number = ReadPriceNumber("US$ 1.234,56 per pack 2");
  ASSERT_TRUE(number.has_value());
  EXPECT_DOUBLE_EQ(number->value, 1234.56);
  EXPECT_EQ(number->decimalMark, ',');
  EXPECT_EQ(number->grouping, ".");
  // end lies one past the number: 4 to 12 here, eight characters. The later 2 is ignored.
  EXPECT_EQ(std::string("US$ 1.234,56 per pack 2").substr(number->begin, number->end - number->begin), "1.234,56");
  EXPECT_FALSE(ReadPriceNumber("$").has_value());
}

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
  // The first row's 11109 seconds split into 3 hours, 5 minutes and 9 seconds.
  for (const auto& c : cases) EXPECT_EQ(IconOfferController::FormatTimeLeft(c.milliseconds), c.text) << c.milliseconds;
}

}  // namespace
}  // namespace TW::RH::Tests
