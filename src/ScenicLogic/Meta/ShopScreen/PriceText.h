// Crossed-out prices built from the store's price text ("$4.99", "4,99 €", "1 234,50 €", "¥120"). The
// first number of the text is read with either mark as the decimal separator (the last "," or "." that
// one or two digits follow) and spaces, no-break spaces or the other mark as grouping; the new number is
// written in the same style (separators, decimals) and replaces only that span, so the currency and its
// place stay as the store wrote them. Amounts are in hundredths, rounded half to even.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

struct PriceNumber {
  // The number's span in the text, in bytes.
  size_t Begin = 0;
  size_t Length = 0;
  // The amount in hundredths (4.99 is 499).
  int64_t Cents = 0;
  // Digits after the decimal mark: 0, 1 or 2.
  int Decimals = 0;
  // '.' or ','; the mark a new fraction would use when the text had none.
  char DecimalMark = '.';
  // The thousands separator as written ("", " ", the UTF-8 no-break space, "." or ",").
  std::string Grouping;
};

// The first number of `text`; none when the text holds no digit.
[[nodiscard]] std::optional<PriceNumber> FindPriceNumber(std::string_view text);

// `text` with its number replaced by `cents` hundredths written in the number's style.
[[nodiscard]] std::string WritePrice(std::string_view text, const PriceNumber& number, int64_t cents);

// The price times `multiplier`, to the hundredth (the premium chests' and the merge offer's old price).
[[nodiscard]] std::optional<std::string> MultipliedPriceText(std::string_view text, double multiplier);

// The price before a discount of `discountPercent` (number / (1 - discount / 100)), to the hundredth; none
// for a discount of 0 or less or of 100 or more, or a text without a number.
[[nodiscard]] std::optional<std::string> PriceBeforeDiscountText(std::string_view text,
                                                                 double discountPercent);

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
