// The crossed-out old price of an offer, written into the store's own price text. The store's texts
// differ by country ("$4.99", "4,99 €", "1 234,50 €", "¥120"), so the number is read with either mark as
// the decimal separator (the last "," or "." followed by one or two digits) and spaces, no-break spaces
// or the other mark as grouping, and the old price is written back in the same style in place of that
// number alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow {

// The first number of a price text: where it is and what it reads.
struct PriceNumber {
  size_t begin = 0;
  size_t end = 0;
  double value = 0.0;
  // The decimal mark and the number of decimals written; none and 0 for a whole number.
  char decimalMark = 0;
  size_t decimals = 0;
  // The grouping mark as written (a space, a no-break space, "," or "."); empty without grouping.
  std::string grouping;
};

// None when the text holds no digit.
[[nodiscard]] std::optional<PriceNumber> ReadPriceNumber(std::string_view priceText);

// `priceText` with its number replaced by `value` in the number's own style (two decimals when it had
// decimals); none when the text holds no number.
[[nodiscard]] std::optional<std::string> ReplacePriceNumber(std::string_view priceText, double value);

// Rounds to whole cents, halves to even.
[[nodiscard]] double RoundToCents(double value);

// The old price of an offer sold at `discountPercent` off: the price it would have without the discount.
// None for a discount outside (0, 100) or a text without a number.
[[nodiscard]] std::optional<std::string> OldPriceForDiscount(std::string_view priceText, double discountPercent);

// The old price of a merge offer: the price number times `multiplier`. None for a text without a number.
[[nodiscard]] std::optional<std::string> OldPriceForMultiplier(std::string_view priceText, double multiplier);

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow
